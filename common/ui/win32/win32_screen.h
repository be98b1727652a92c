#pragma once
// The desktop as the Win32 functions report it.

#include "common/ui/screen.h"

namespace tessaro {

class Win32Screen : public Screen {
 public:
  Size ScreenSize() override;
  std::optional<Rect> TaskbarRect() override;
  Point CursorPos() override;
  Color ResolveColor(Color color) override;
};

}  // namespace tessaro
