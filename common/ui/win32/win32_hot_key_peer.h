#pragma once
// The window of a hot-key field: the system's hot-key control, which reads
// the key combination the person presses, its value flowing into the field.

#include "common/ui/hot_key_edit.h"
#include "common/ui/win32/win32_child_peer.h"

namespace tessaro {

class Win32HotKeyPeer : public Win32ChildPeer {
 public:
  Win32HotKeyPeer(HotKeyEdit& edit, HWND parent, FontCache& fonts);

 private:
  void UpdateLook() override;
  bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  HotKeyEdit& edit_;
};

}  // namespace tessaro
