#pragma once
// Windows of the system's edits: a one-line edit whose text flows into the
// control as the user types, and a spin edit (an edit with an arrow pair
// beside it whose steps go through the control's clamping).

#include "common/ui/edit_box.h"
#include "common/ui/spin_edit.h"
#include "common/ui/win32/win32_child_peer.h"

namespace tessaro {

class Win32EditPeer : public Win32ChildPeer {
 public:
  Win32EditPeer(EditBox& edit, HWND parent, FontCache& fonts);

 protected:
  void UpdateLook() override;
  bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  EditBox& edit_;
};

class Win32SpinEditPeer : public Win32EditPeer {
 public:
  Win32SpinEditPeer(SpinEdit& spin, HWND parent, FontCache& fonts);
  ~Win32SpinEditPeer() override;

 private:
  void UpdateLook() override;
  void UpdateBounds() override;
  bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  SpinEdit& spin_;
  WindowHandle arrows_;
};

}  // namespace tessaro
