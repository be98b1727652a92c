#pragma once
// The boxes and choosers this thread shows, each known by its window from the
// moment the system creates it, so that a closing program can end them all.

#include <windows.h>

#include "common/base/win32/handle.h"

namespace tessaro {

using HookHandle = UniqueHandle<NullHandleTraits<HHOOK, &UnhookWindowsHookEx>>;

// Lives while one box or chooser is shown. endCommand is the command that
// ends it as if cancelled (IDCANCEL, IDNO or IDOK). Boxes shown meanwhile
// from inside it nest.
class OpenBox {
 public:
  explicit OpenBox(int endCommand);
  ~OpenBox();
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;

  // Posts each open box its end command; each returns that answer to its
  // caller once its own message loop runs again.
  static void EndAll();

 private:
  static LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam);

  int endCommand_;
  HWND window_ = nullptr;
  OpenBox* outer_;
  // Held by the outermost box: the hook that catches each box's window.
  HookHandle hook_;
};

}  // namespace tessaro
