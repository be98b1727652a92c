#pragma once
// The window of the system's list box: rows with tab stops, a horizontal
// scroll width, a tooltip showing the control's hint, the user's choice of a
// row, the row geometry reported to the control before each mouse move, key
// release and drop it passes on, and a row dragged onto another list box.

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
  void RowsChanged(const RowsChange& change) override;

 private:
  // The choice and the scroll width; the rows come through RowsChanged.
  void UpdateLook() override;
  static int MeasureDialogBaseUnitX();
  void InsertRow(int index);
  void ShowAllRows();
  void ReportGeometry();
  // A press on a row of a drag source: the row is chosen, and moving the
  // mouse beyond the system's drag distance starts a drag.
  void PressRow(LPARAM point);
  // Follows the mouse until the button is released (a drop on an accepting
  // list box) or Escape is pressed.
  void RunDrag();
  // The list box of this thread under a screen point that accepts this
  // box's drag.
  Win32ListBoxPeer* DropTargetAt(POINT screen);
  bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  ListBox& list_;
  // Goes before the window (which the base class holds).
  std::unique_ptr<WindowTip> tip_;
  int baseUnitX_ = 0;  // measured on first use
};

}  // namespace tessaro
