#include "common/ui/win32/win32_child_peer.h"

#include <commctrl.h>

#include "common/base/win32/wide.h"
#include "common/ui/win32/common_controls.h"
#include "common/ui/win32/window_text.h"

namespace tessaro {

Win32ChildPeer::~Win32ChildPeer() {
  if (window_) RemoveWindowSubclass(window_.get(), &Win32ChildPeer::SubclassProc, 0);
}

void Win32ChildPeer::Create(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent) {
  EnsureCommonControls();
  style |= WS_CHILD | WS_CLIPSIBLINGS | (control_.visible() ? WS_VISIBLE : 0) |
           (control_.enabled() ? 0 : WS_DISABLED);
  window_.reset(CreateWindowExW(exStyle, windowClass, ToWide(control_.caption()).c_str(), style,
                                control_.left(), control_.top(), control_.width(), control_.height(), parent,
                                nullptr, GetModuleHandleW(nullptr), nullptr));
  font_ = fonts_.Get(control_.font());
  SendMessageW(window_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
  Subclass(window_.get());
}

HWND Win32ChildPeer::CreatePart(const wchar_t* windowClass, const wchar_t* text, DWORD style, HWND parent) {
  style |= WS_CHILD | WS_CLIPSIBLINGS | (control_.visible() ? WS_VISIBLE : 0) |
           (control_.enabled() ? 0 : WS_DISABLED);
  const HWND part = CreateWindowExW(0, windowClass, text, style, 0, 0, 0, 0, parent, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
  SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
  Subclass(part);
  return part;
}

void Win32ChildPeer::DestroyPart(WindowHandle& part) {
  if (part) RemoveWindowSubclass(part.get(), &Win32ChildPeer::SubclassProc, 0);
  part.reset();
}

void Win32ChildPeer::Subclass(HWND hwnd) {
  SetWindowSubclass(hwnd, &Win32ChildPeer::SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

bool Win32ChildPeer::IsFrameErase(HWND hwnd, UINT message, WPARAM wParam, LRESULT& result) {
  if (message != WM_ERASEBKGND) return false;
  const auto dc = reinterpret_cast<HDC>(wParam);
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(GetParent(hwnd), WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(hwnd)));
  RECT client{};
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
  result = 1;
  return true;
}

void Win32ChildPeer::UpdateBounds() {
  SetWindowPos(window_.get(), nullptr, control_.left(), control_.top(), control_.width(), control_.height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32ChildPeer::Changed(ControlChange change) {
  const HWND hwnd = window_.get();
  switch (change) {
    case ControlChange::Bounds:
      UpdateBounds();
      break;
    case ControlChange::Caption: {
      // Only a real change: setting an edit's own text again would move its caret.
      const std::wstring text = ToWide(control_.caption());
      if (WindowText(hwnd) != text) SetWindowTextW(hwnd, text.c_str());
      break;
    }
    case ControlChange::Visible:
      ShowWindow(hwnd, control_.visible() ? SW_SHOWNA : SW_HIDE);
      UpdateLook();
      break;
    case ControlChange::Enabled:
      EnableWindow(hwnd, control_.enabled());
      UpdateLook();
      break;
    case ControlChange::Font:
      font_ = fonts_.Get(control_.font());
      SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font()), TRUE);
      UpdateLook();
      break;
    case ControlChange::Look:
      UpdateLook();
      break;
    case ControlChange::Hint:
    case ControlChange::StayOnTop:
      break;
  }
}

bool Win32ChildPeer::OnMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&) {
  return false;
}

LRESULT CALLBACK Win32ChildPeer::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR self) {
  auto* peer = reinterpret_cast<Win32ChildPeer*>(self);
  if (message == WM_NCDESTROY) {
    // Destroyed with its form: the handle is gone.
    RemoveWindowSubclass(hwnd, &Win32ChildPeer::SubclassProc, 0);
    if (peer->window_.get() == hwnd) peer->window_.release();
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  LRESULT result = 0;
  if (peer->OnMessage(hwnd, message, wParam, lParam, result)) return result;
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace tessaro
