// The baseline of the start-up benchmark: a bare Win32 program that creates
// one window where the panel's stub appears (left 0, 10 x 38 above the
// desktop's 20-pixel taskbar), paints it and runs its message loop.

#include <windows.h>

#include "bench/floor_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  bench::RegisterFloorClass(instance, L"BareBenchWindow");
  const int top = GetSystemMetrics(SM_CYSCREEN) - 20 - 38;
  HWND window = CreateWindowExW(WS_EX_TOPMOST, L"BareBenchWindow", L"Bare", WS_POPUP | WS_VISIBLE, 0, top, 10,
                                38, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
