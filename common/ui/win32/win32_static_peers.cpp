#include "common/ui/win32/win32_static_peers.h"

namespace tessaro {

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
