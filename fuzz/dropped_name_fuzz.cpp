// Dropped file names and item paths: any text splits into parts that stay
// inside the text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/shell/item_path.h"
#include "panel/components/file_drag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tessaro::SplitDroppedName(text);
  tessaro::SplitItemPath(text);
  tessaro::HasWildcard(text);
  return 0;
}
