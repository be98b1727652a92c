#pragma once
// The desktop as the Win32 functions report it.

#include "common/ui/screen.h"
#include "common/ui/win32/font_cache.h"

namespace tessaro {

class Win32Screen : public Screen {
 public:
  // The DPI is the one the fonts are made for.
  explicit Win32Screen(const FontCache& fonts) : fonts_(fonts) {}

  Size ScreenSize() override;
  std::optional<Rect> TaskbarRect() override;
  Point CursorPos() override;
  int Dpi() override;
  Color ResolveColor(Color color) override;

 private:
  const FontCache& fonts_;
};

}  // namespace tessaro
