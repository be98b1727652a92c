#include "common/shell/item_path.h"

namespace tessaro {

ItemPath SplitItemPath(std::string_view path) {
  // Both separators are ASCII, so a byte search never cuts a UTF-8 character.
  const std::size_t last = path.find_last_of("\\:");
  if (last == std::string_view::npos) return {std::string(), std::string(path)};
  return {std::string(path.substr(0, last + 1)), std::string(path.substr(last + 1))};
}

bool HasWildcard(std::string_view name) {
  return name.find_first_of("*?") != std::string_view::npos;
}

}  // namespace tessaro
