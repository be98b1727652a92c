// Language pack files in both forms: every entry of any bytes is visited
// without reading outside the file, and a name found by the walk is found
// by the lookup too.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/base/text.h"
#include "common/lang/pack_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tessaro::PackFile pack(std::string(reinterpret_cast<const char*>(data), size));
  std::string firstName;
  bool any = false;
  pack.ForEachEntry([&](std::string_view name, std::string_view) {
    if (!any) firstName = name;
    any = true;
    return true;
  });
  if (any && !pack.Value(firstName)) std::abort();
  for (const char* section : {"Interface", "Messages", "Language", ""}) {
    pack.ForEachIniEntry(section, [](std::string_view, std::string_view) { return true; });
    pack.IniValue(section, "I1");
  }
  tessaro::Cut255(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
