#pragma once
// Registers a window class of this program once, on first use.

#include <windows.h>

namespace tessaro {

// Registers the class (if not yet) and answers its name.
const wchar_t* RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background);

// The object a window of ours belongs to: creation passes it as the
// creation parameter, WM_NCCREATE stores it in the window's user data.
template <typename T>
T* WindowObject(HWND hwnd, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace tessaro
