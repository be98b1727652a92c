#include "common/ui/win32/open_boxes.h"

#include <cwchar>
#include <iterator>

namespace tessaro {
namespace {

// The innermost box open on this thread; each links to the one around it.
thread_local OpenBox* innermost = nullptr;

// A box's own window is a top-level dialog; the pages inside a file chooser
// are dialogs too, but child windows.
bool IsBoxWindow(HWND window, const CREATESTRUCTW& create) {
  if (create.style & WS_CHILD) return false;
  wchar_t name[16] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return std::wcscmp(name, L"#32770") == 0;
}

}  // namespace

OpenBox::OpenBox(int endCommand) : endCommand_(endCommand), outer_(innermost) {
  if (!outer_) hook_.reset(SetWindowsHookExW(WH_CBT, &OpenBox::CbtHook, nullptr, GetCurrentThreadId()));
  innermost = this;
}

OpenBox::~OpenBox() {
  innermost = outer_;
}

// The first box window made while a box waits for its own is that box's; a
// box the system shows from inside a chooser belongs to the chooser.
LRESULT CALLBACK OpenBox::CbtHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && innermost && !innermost->window_) {
    const auto window = reinterpret_cast<HWND>(wParam);
    const CREATESTRUCTW& create = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
    if (IsBoxWindow(window, create)) innermost->window_ = window;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Posted, not sent: a box ends from its own loop, so nothing runs inside the
// caller of EndAll.
void OpenBox::EndAll() {
  for (const OpenBox* box = innermost; box; box = box->outer_) {
    if (box->window_) PostMessageW(box->window_, WM_COMMAND, MAKEWPARAM(box->endCommand_, BN_CLICKED), 0);
  }
}

}  // namespace tessaro
