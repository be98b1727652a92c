// Stored numbers: any text either reads as a number or as none, and a number
// read back from its own decimal form is the same number.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/store/stored_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> number = tessaro::ParseStoredInteger(text);
  if (number && tessaro::ParseStoredInteger(std::to_string(*number)) != number) std::abort();
  return 0;
}
