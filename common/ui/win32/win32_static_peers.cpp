#include "common/ui/win32/win32_static_peers.h"

namespace tessaro {
namespace {

DWORD AlignStyle(TextAlign alignment) {
  switch (alignment) {
    case TextAlign::Center:
      return SS_CENTER;
    case TextAlign::Right:
      return SS_RIGHT;
    case TextAlign::Left:
      break;
  }
  return SS_LEFT;
}

}  // namespace

Win32LabelPeer::Win32LabelPeer(Label& label, HWND parent, FontCache& fonts) : Win32ChildPeer(label, fonts) {
  Create(L"STATIC", AlignStyle(label.alignment()), 0, parent);
}

Win32GroupBoxPeer::Win32GroupBoxPeer(GroupBox& box, HWND parent, FontCache& fonts)
    : Win32ChildPeer(box, fonts) {
  Create(L"BUTTON", BS_GROUPBOX, 0, parent);
}

bool Win32GroupBoxPeer::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  return IsFrameErase(hwnd, message, wParam, result);
}

Win32RulePeer::Win32RulePeer(HorizontalRule& rule, HWND parent, FontCache& fonts)
    : Win32ChildPeer(rule, fonts) {
  Create(L"STATIC", SS_ETCHEDHORZ, 0, parent);
}

}  // namespace tessaro
