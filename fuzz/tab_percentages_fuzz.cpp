// Tab percentages: any text is read or refused with the control's own
// errors, and what is read writes back to a text that reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/base/error.h"
#include "config/controls/tab_list_box.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const tessaro::TabPercentageValues values = tessaro::ParseTabPercentages(text);
    const std::string written = tessaro::FormatTabPercentages(values);
    if (tessaro::FormatTabPercentages(tessaro::ParseTabPercentages(written)) != written) std::abort();
    tessaro::TabStopsFor(values, static_cast<int>(size) * 37, 1 + static_cast<int>(size % 9));
  } catch (const tessaro::TessaroError&) {
  }
  return 0;
}
