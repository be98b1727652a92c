#pragma once
// Paints a window through a 32-bit DIB section of its client size, copied to
// the screen in one go: no flicker. Answers WM_PAINT.

#include <windows.h>

#include <functional>

namespace tessaro {

using PaintFunction = std::function<void(HDC dc, int width, int height)>;

void PaintBuffered(HWND window, const PaintFunction& paint);

// Answers the painting messages of a window that paint draws entirely
// (WM_ERASEBKGND, WM_PAINT buffered, WM_PRINTCLIENT) with result; false for
// any other message.
bool AnswerOwnPaint(HWND window, UINT message, WPARAM wParam, const PaintFunction& paint, LRESULT& result);

// Paints the parent's surface behind a child window at (left, top) of the
// parent into dc, so a transparent child shows what lies under it.
void PaintParentSurface(HWND child, HDC dc, int left, int top);

}  // namespace tessaro
