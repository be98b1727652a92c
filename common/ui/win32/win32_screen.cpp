#include "common/ui/win32/win32_screen.h"

#include <windows.h>

#include "common/ui/win32/color.h"

namespace tessaro {

Size Win32Screen::ScreenSize() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::optional<Rect> Win32Screen::TaskbarRect() {
  const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  RECT rect{};
  if (!taskbar || !GetWindowRect(taskbar, &rect)) return std::nullopt;
  return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

Point Win32Screen::CursorPos() {
  POINT point{};
  GetCursorPos(&point);
  return {point.x, point.y};
}

// The system DPI at first; after a DPI change reaches a form that follows
// it, the new DPI.
int Win32Screen::Dpi() {
  return fonts_.Dpi();
}

Color Win32Screen::ResolveColor(Color color) {
  return static_cast<Color>(ToColorRef(color));
}

}  // namespace tessaro
