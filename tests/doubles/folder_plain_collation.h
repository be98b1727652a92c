#pragma once
// A NameCollation for native tests: ASCII letters compare without case,
// everything else by byte value.

#include <algorithm>
#include <string_view>

#include "panel/strips/folder_collation.h"

namespace tessaro {

class FolderPlainCollation : public NameCollation {
 public:
  int Compare(std::string_view a, std::string_view b) const override {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
      const int ca = Fold(a[i]);
      const int cb = Fold(b[i]);
      if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  }

 private:
  static int Fold(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
  }
};

}  // namespace tessaro
