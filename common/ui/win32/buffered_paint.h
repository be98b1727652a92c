#pragma once
// Paints a window through a memory bitmap of its client size, copied to the
// screen in one go: no flicker. Answers WM_PAINT.

#include <windows.h>

#include <functional>

namespace tessaro {

void PaintBuffered(HWND window, const std::function<void(HDC dc, int width, int height)>& paint);

// Paints the parent's surface behind a child window at (left, top) of the
// parent into dc, so a transparent child shows what lies under it.
void PaintParentSurface(HWND child, HDC dc, int left, int top);

}  // namespace tessaro
