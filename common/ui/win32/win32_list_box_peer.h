#pragma once
// The window of the system's list box: rows with tab stops, a horizontal
// scroll width, a tooltip showing the control's hint, the user's choice of a
// row, and the row geometry reported to the control before each mouse move
// and key release it passes on.

#include <memory>
#include <string>
#include <vector>

#include "common/ui/list_box.h"
#include "common/ui/win32/win32_child_peer.h"
#include "common/ui/win32/window_tip.h"

namespace tessaro {

class Win32ListBoxPeer : public Win32ChildPeer, public ListBoxPeer {
 public:
  Win32ListBoxPeer(ListBox& list, HWND parent, FontCache& fonts);
  void Changed(ControlChange change) override;
  int DialogBaseUnitX() override;
  void SetTabStops(const std::vector<int>& stops) override;

 private:
  void UpdateLook() override;
  void ReportGeometry();
  bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  ListBox& list_;
  std::vector<std::string> shownItems_;
  // Goes before the window (which the base class holds).
  std::unique_ptr<WindowTip> tip_;
};

}  // namespace tessaro
