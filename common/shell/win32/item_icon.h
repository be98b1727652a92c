#pragma once
// Icons for files: the item's own icon, else its associated program's.

#include <windows.h>

#include <cstdint>
#include <string>

#include "common/base/win32/handle.h"
#include "common/shell/shell_platform.h"

namespace tessaro {

// The icon of the file at path: icon number index of the file itself when it
// holds icons, else the icon of the program associated with it. No icon for
// a path that is not an existing file (folders do not count).
IconHandle ExtractItemIcon(const std::string& path, std::uint16_t index);

// An item icon as the portable code holds it; Handle() is for drawing.
class Win32ItemIcon : public ItemIcon {
 public:
  explicit Win32ItemIcon(IconHandle icon);
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  HICON Handle() const { return icon_.get(); }

 private:
  IconHandle icon_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tessaro
