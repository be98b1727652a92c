#pragma once
// The screen rectangle less the taskbar, found from the taskbar window's
// rectangle (not from the system's own work-area setting).

#include "common/ui/geometry.h"
#include "common/ui/screen.h"

namespace tessaro {

// The whole screen when there is no taskbar window; otherwise the screen cut
// at the taskbar's inner edge, by the first side the taskbar covers (left,
// right, top, then bottom; comparisons inclusive).
Rect GetWorkArea(Screen& screen);

}  // namespace tessaro
