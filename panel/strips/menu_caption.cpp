#include "panel/strips/menu_caption.h"

namespace tessaro {

std::string NameCaption(std::string_view name) {
  std::string caption;
  caption.reserve(name.size());
  for (const char c : name) {
    if (c == '&') caption += '&';
    caption += c;
  }
  return caption;
}

}  // namespace tessaro
