#include "common/ui/win32/window_tip.h"

#include <commctrl.h>

#include "common/base/win32/wide.h"
#include "common/ui/win32/win32_form.h"

namespace tessaro {
namespace {

TTTOOLINFOW ToolOf(HWND window) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = GetParent(window);
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  return tool;
}

}  // namespace

WindowTip::WindowTip(HWND window) : window_(window) {}

WindowTip::~WindowTip() {
  if (waiting_) SendMessageW(GetParent(window_), kForgetTipMessage, 0, reinterpret_cast<LPARAM>(this));
  if (!added_ || !IsWindow(tooltip_) || !IsWindow(window_)) return;
  TTTOOLINFOW tool = ToolOf(window_);
  SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void WindowTip::Update(bool wanted, const std::string& text) {
  wanted_ = wanted && !text.empty();
  text_ = text;
  if (!tooltip_ && !waiting_ && wanted_ && window_) {
    tooltip_ = reinterpret_cast<HWND>(
        SendMessageW(GetParent(window_), kGetTooltipMessage, 0, reinterpret_cast<LPARAM>(this)));
    waiting_ = !tooltip_;
  }
  Apply();
}

void WindowTip::Attach(HWND tooltip) {
  waiting_ = false;
  tooltip_ = tooltip;
  Apply();
}

void WindowTip::Relay(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (!added_) return;
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      break;
    default:
      return;
  }
  const DWORD at = GetMessagePos();
  MSG relayed{window_,
              message,
              wParam,
              lParam,
              static_cast<DWORD>(GetMessageTime()),
              {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))}};
  SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void WindowTip::Apply() {
  if (!tooltip_) return;
  std::wstring wide = ToWide(text_);
  TTTOOLINFOW tool = ToolOf(window_);
  tool.lpszText = wide.data();
  if (wanted_ && !added_) {
    added_ = SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
  } else if (wanted_) {
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  } else if (added_) {
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    added_ = false;
  }
}

}  // namespace tessaro
