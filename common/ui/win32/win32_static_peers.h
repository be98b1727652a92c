#pragma once
// Windows of the system's passive frames: group box, etched rule.

#include "common/ui/static_controls.h"
#include "common/ui/win32/win32_child_peer.h"

namespace tessaro {

class Win32GroupBoxPeer : public Win32ChildPeer {
 public:
  Win32GroupBoxPeer(GroupBox& box, HWND parent, FontCache& fonts);

 private:
  bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

class Win32RulePeer : public Win32ChildPeer {
 public:
  Win32RulePeer(HorizontalRule& rule, HWND parent, FontCache& fonts);
};

}  // namespace tessaro
