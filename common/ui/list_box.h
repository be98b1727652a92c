#pragma once
// The system's list box: rows of text, one chosen row, a scrollable width,
// and the row geometry the backend reports (first visible row, row height),
// with mouse-move and key-up events. Rows may hold TAB characters: tab_stops
// (in pixels) say where each column starts.

#include <functional>
#include <string>
#include <vector>

#include "common/ui/control.h"
#include "common/ui/keys.h"

namespace tessaro {

class ListBox : public Control {
 public:
  using MouseMoveHandler = std::function<void(ListBox& sender, ShiftState shift, int x, int y)>;
  using KeyHandler = std::function<void(ListBox& sender, KeyCode key, ShiftState shift)>;

  using Control::Control;
  ~ListBox() override { DestroyPeer(); }

  const std::vector<std::string>& items() const { return items_; }
  void set_items(std::vector<std::string> items);
  void set_item(int index, const std::string& text);
  // -1: none chosen; an index outside the rows counts as -1.
  int item_index() const { return itemIndex_; }
  void set_item_index(int index);

  // The scrollable width in pixels (0: no horizontal scrolling).
  int scroll_width() const { return scrollWidth_; }
  void set_scroll_width(int width);
  const std::vector<int>& tab_stops() const { return tabStops_; }
  void set_tab_stops(std::vector<int> stops);

  // Kept current by the backend.
  int top_index() const { return topIndex_; }
  int item_height() const { return itemHeight_; }
  void SetRowGeometry(int topIndex, int itemHeight);

  void set_on_mouse_move(MouseMoveHandler handler) { onMouseMove_ = std::move(handler); }
  void set_on_key_up(KeyHandler handler) { onKeyUp_ = std::move(handler); }

  // Events, raised by the backend or a test, through the command guard.
  void RaiseMouseMove(ShiftState shift, int x, int y);
  void RaiseKeyUp(KeyCode key, ShiftState shift);
  // The user chose a row.
  void Chosen(int index);

 private:
  std::vector<std::string> items_;
  std::vector<int> tabStops_;
  int itemIndex_ = -1;
  int scrollWidth_ = 0;
  int topIndex_ = 0;
  int itemHeight_ = 13;
  MouseMoveHandler onMouseMove_;
  KeyHandler onKeyUp_;
};

}  // namespace tessaro
