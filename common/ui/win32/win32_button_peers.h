#pragma once
// Windows of the system's buttons: a check box, and a radio group (a group
// box with one radio button per item, placed in columns over it).

#include <vector>

#include "common/ui/check_box.h"
#include "common/ui/radio_group.h"
#include "common/ui/win32/win32_child_peer.h"

namespace tessaro {

class Win32CheckBoxPeer : public Win32ChildPeer {
 public:
  Win32CheckBoxPeer(CheckBox& box, HWND parent, FontCache& fonts);

 private:
  void UpdateLook() override;
  bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  CheckBox& box_;
};

class Win32RadioGroupPeer : public Win32ChildPeer {
 public:
  Win32RadioGroupPeer(RadioGroup& group, HWND parent, FontCache& fonts);
  ~Win32RadioGroupPeer() override;

 private:
  void UpdateLook() override;
  void UpdateBounds() override;
  bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  RadioGroup& group_;
  HWND parent_;
  std::vector<WindowHandle> radios_;
};

}  // namespace tessaro
