#include "common/ui/win32/win32_child_peer.h"

#include <algorithm>

#include "common/base/win32/wide.h"
#include "common/ui/win32/common_controls.h"
#include "common/ui/win32/window_text.h"

namespace tessaro {

Win32ChildPeer::~Win32ChildPeer() {
  while (!subclassed_.empty()) Unsubclass(subclassed_.back().hwnd);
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
  if (part) Unsubclass(part.get());
  part.reset();
}

void Win32ChildPeer::Subclass(HWND hwnd) {
  if (!hwnd) return;
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const auto system = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32ChildPeer::SubclassProc)));
  subclassed_.push_back({hwnd, system});
}

std::vector<Win32ChildPeer::Subclassed>::const_iterator Win32ChildPeer::Find(HWND hwnd) const {
  return std::find_if(subclassed_.begin(), subclassed_.end(),
                      [hwnd](const Subclassed& window) { return window.hwnd == hwnd; });
}

WNDPROC Win32ChildPeer::SystemProc(HWND hwnd) const {
  const auto found = Find(hwnd);
  return found != subclassed_.end() ? found->system : &DefWindowProcW;
}

LRESULT Win32ChildPeer::CallSystem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const {
  return CallWindowProcW(SystemProc(hwnd), hwnd, message, wParam, lParam);
}

void Win32ChildPeer::Unsubclass(HWND hwnd) {
  const auto found = Find(hwnd);
  if (found == subclassed_.end()) return;
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->system));
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  subclassed_.erase(found);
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

LRESULT CALLBACK Win32ChildPeer::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* peer = reinterpret_cast<Win32ChildPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  const WNDPROC system = peer->SystemProc(hwnd);
  if (message == WM_NCDESTROY) {
    // Destroyed with its form: the handle is gone.
    peer->Unsubclass(hwnd);
    if (peer->window_.get() == hwnd) peer->window_.release();
    return CallWindowProcW(system, hwnd, message, wParam, lParam);
  }
  LRESULT result = 0;
  if (peer->OnMessage(hwnd, message, wParam, lParam, result)) return result;
  return CallWindowProcW(system, hwnd, message, wParam, lParam);
}

}  // namespace tessaro
