#pragma once
// The order of names in a folder menu: case-insensitive, in the user's
// locale. The collation is the platform's (Win32 backend); tests use a plain
// one.

#include <string_view>

namespace tessaro {

class NameCollation {
 public:
  virtual ~NameCollation() = default;
  // Below 0 when a sorts before b, 0 when they sort together, above 0 after.
  virtual int Compare(std::string_view a, std::string_view b) const = 0;
};

}  // namespace tessaro
