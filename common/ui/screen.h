#pragma once
// What the programs read about the desktop.

#include <optional>

#include "common/ui/color.h"
#include "common/ui/geometry.h"

namespace tessaro {

class Screen {
 public:
  virtual ~Screen() = default;
  // The primary screen's size in pixels.
  virtual Size ScreenSize() = 0;
  // The window rectangle of the top-level window of class "Shell_TrayWnd",
  // or nothing when there is no such window.
  virtual std::optional<Rect> TaskbarRect() = 0;
  virtual Point CursorPos() = 0;
  // The screen's pixels per logical inch (96 at 100 % scale): sizes the
  // programs design in pixels are scaled by it (common/ui/dpi_scale.h).
  virtual int Dpi() = 0;
  // A plain colour as it is; a system colour as the desktop scheme's
  // current RGB colour.
  virtual Color ResolveColor(Color color) = 0;
};

}  // namespace tessaro
