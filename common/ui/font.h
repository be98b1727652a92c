#pragma once
// A font as a value: the fields a stored button font carries.

#include <string>

#include "common/ui/color.h"

namespace tessaro {

inline constexpr int kDefaultCharset = 1;

struct Font {
  int charset = kDefaultCharset;
  std::string name = "MS Sans Serif";
  int size = 8;  // points
  bool bold = false;
  bool strike_out = false;
  bool underline = false;
  bool italic = false;
  Color color = kColorWindowText;
  bool operator==(const Font&) const = default;
};

}  // namespace tessaro
