#include "panel/work_area.h"

namespace tessaro {

Rect GetWorkArea(Screen& screen) {
  const Size size = screen.ScreenSize();
  Rect r{0, 0, size.width, size.height};
  const auto taskbar = screen.TaskbarRect();
  if (!taskbar) return r;
  const Rect& t = *taskbar;
  if (r.left >= t.left && r.top >= t.top && r.bottom <= t.bottom) {
    r.left = t.right;
  } else if (r.right <= t.right && r.top >= t.top && r.bottom <= t.bottom) {
    r.right = t.left;
  } else if (r.top >= t.top && r.left >= t.left && r.right <= t.right) {
    r.top = t.bottom;
  } else if (r.bottom <= t.bottom && r.left >= t.left && r.right <= t.right) {
    r.bottom = t.top;
  }
  return r;
}

}  // namespace tessaro
