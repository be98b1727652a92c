// Tab percentages: any text is read or refused with the control's own
// errors, and what is read writes to a text that reads as the same values.
// Values in range, in increasing order, made straight from the bytes, write
// to a text that reads as them too.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "common/base/error.h"
#include "config/controls/tab_list_box.h"

namespace {

// Up to ten distinct percentages of 0..200 in increasing order, then zeros.
tessaro::TabPercentageValues ValuesFrom(const std::uint8_t* data, std::size_t size) {
  tessaro::TabPercentageValues values{};
  std::set<int> picked;
  for (std::size_t i = 0; i < size && picked.size() < values.size(); ++i) picked.insert(data[i] % 201);
  std::copy(picked.begin(), picked.end(), values.begin());
  return values;
}

// Written and read again, the values stay; an error here ends the run as a crash.
void RequireReadBack(const tessaro::TabPercentageValues& values) {
  if (tessaro::ParseTabPercentages(tessaro::FormatTabPercentages(values)) != values) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RequireReadBack(ValuesFrom(data, size));
  tessaro::TabPercentageValues values;
  try {
    values = tessaro::ParseTabPercentages(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const tessaro::TessaroError&) {
    return 0;
  }
  RequireReadBack(values);
  tessaro::TabStopsFor(values, static_cast<int>(size) * 37, 1 + static_cast<int>(size % 9));
  return 0;
}
