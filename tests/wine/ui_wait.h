#pragma once
// Helpers for the GUI layer's Wine tests: waiting for a window that another
// part of the test opens (a box, a menu), answering a box, and pumping
// messages for a while.

#include <windows.h>

#include <functional>
#include <string>
#include <thread>

#include "common/ui/win32/input_box.h"

namespace tessaro {

// Polls for a shown top-level window of the class (and title, if given): a
// box counts once it is visible, with its controls in place. Null when none
// shows within timeoutMs (generous: a loaded machine may take long).
inline HWND WaitForWindow(const wchar_t* windowClass, const wchar_t* title, DWORD timeoutMs = 30000) {
  const DWORD start = GetTickCount();
  for (;;) {
    const HWND found = FindWindowW(windowClass, title);
    if (found && IsWindowVisible(found)) return found;
    if (GetTickCount() - start > timeoutMs) return nullptr;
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

// Waits for the box titled title (any title when null), optionally types
// text into its edit, then posts a click on the button with the given id (or
// a key to the edit).
class BoxAnswerer {
 public:
  struct Answer {
    const wchar_t* title;
    int buttonId = 0;  // clicked when not 0
    WPARAM key = 0;    // else this key goes to the edit
    const wchar_t* text = nullptr;
  };

  explicit BoxAnswerer(Answer answer)
      : thread_([this, answer] {
          const HWND box = WaitForWindow(L"#32770", answer.title);
          found_ = box != nullptr;
          if (!box) return;
          boxText_ = BoxText(box);
          if (answer.text)
            SendDlgItemMessageW(box, kInputBoxEditId, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer.text));
          if (answer.buttonId) {
            PostMessageW(GetDlgItem(box, answer.buttonId), BM_CLICK, 0, 0);
          } else {
            const HWND edit = GetDlgItem(box, kInputBoxEditId);
            PostMessageW(edit, WM_KEYDOWN, answer.key, 0);
            PostMessageW(edit, WM_KEYUP, answer.key, 0);
          }
        }) {}
  ~BoxAnswerer() { Finish(); }
  bool found() {
    Finish();
    return found_;
  }
  const std::wstring& text() const { return boxText_; }

 private:
  void Finish() {
    if (thread_.joinable()) thread_.join();
  }

  bool found_ = false;
  std::wstring boxText_;
  std::thread thread_;
};

}  // namespace tessaro
