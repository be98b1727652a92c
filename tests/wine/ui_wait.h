#pragma once
// Helpers for the GUI layer's Wine tests: waiting for a window that another
// part of the test opens (a box, a menu) and pumping messages for a while.

#include <windows.h>

#include <functional>
#include <string>

namespace tessaro {

// Polls for a top-level window of the class (and title, if given); null when
// none appears within timeoutMs.
inline HWND WaitForWindow(const wchar_t* windowClass, const wchar_t* title, DWORD timeoutMs = 5000) {
  const DWORD start = GetTickCount();
  for (;;) {
    const HWND found = FindWindowW(windowClass, title);
    if ((found && IsWindowVisible(found)) || GetTickCount() - start > timeoutMs) return found;
    Sleep(20);
  }
}

// Handles this thread's messages until done answers true or timeoutMs pass;
// answers done's last answer.
inline bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeoutMs) return false;
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(5);
  }
  return true;
}

namespace detail {
inline BOOL CALLBACK CollectStaticText(HWND child, LPARAM lParam) {
  wchar_t windowClass[16] = {};
  GetClassNameW(child, windowClass, 16);
  wchar_t text[512] = {};
  if (lstrcmpiW(windowClass, L"Static") == 0 && GetWindowTextW(child, text, 512) > 0) {
    *reinterpret_cast<std::wstring*>(lParam) += text;
  }
  return TRUE;
}
}  // namespace detail

// The texts of a box's static controls: a message box's message.
inline std::wstring BoxText(HWND box) {
  std::wstring text;
  EnumChildWindows(box, &detail::CollectStaticText, reinterpret_cast<LPARAM>(&text));
  return text;
}

}  // namespace tessaro
