#pragma once
// Fuzzed values for the in-memory key tree: names from a list or of any
// bytes, contents of any text, of another type or unreadable.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "tests/doubles/memory_key_tree.h"

namespace tessaro {

// One of the names the loads read, or any short name.
template <std::size_t N>
std::string FuzzedIdent(FuzzedDataProvider& input, const char* const (&idents)[N]) {
  return input.ConsumeBool() ? input.PickValueInArray(idents) : input.ConsumeRandomLengthString(8);
}

// Sets the value: 1 in `odds` of another type, 1 in `odds` unreadable, else
// a text of up to maxText bytes.
inline void SetFuzzedValue(MemoryKeyTree& tree, FuzzedDataProvider& input, std::string_view section,
                           const std::string& ident, int odds, std::size_t maxText) {
  switch (input.ConsumeIntegralInRange(0, odds - 1)) {
    case 0:
      tree.SetNonText(section, ident);
      break;
    case 1:
      tree.SetUnreadable(section, ident);
      break;
    default:
      tree.SetText(section, ident, input.ConsumeRandomLengthString(maxText));
  }
}

}  // namespace tessaro
