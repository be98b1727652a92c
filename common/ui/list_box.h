#pragma once
// The system's list box: rows of text, one chosen row at most, a scrollable
// width, and the row geometry the backend reports (first visible row, row
// height), with mouse-move and key-up events, and a row dragged from one box
// onto another. Rows may hold TAB characters: the window expands them at tab
// stops given in dialog units.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/canvas.h"
#include "common/ui/control.h"
#include "common/ui/keys.h"

namespace tessaro {

// Which rows changed, so a peer copies only those into its window.
struct RowsChange {
  enum class Kind {
    Reset,     // every row replaced; none chosen
    Appended,  // rows added at the end, from index on, with the scroll width
    Replaced,  // the text of row index
    Removed,   // row index taken out; the rows below move up
  };
  Kind kind = Kind::Reset;
  int index = 0;
  friend bool operator==(const RowsChange&, const RowsChange&) = default;
};

class ListBoxPeer : public ControlPeer {
 public:
  // The control's rows changed as change says; the rows are read from it.
  virtual void RowsChanged(const RowsChange& change) = 0;
  // The system's horizontal dialog base unit (pixels per 4 dialog units of
  // the default font).
  virtual int DialogBaseUnitX() = 0;
  // Tab stops in dialog units, converted with the default font; none
  // restores the window's default stops. The box is repainted.
  virtual void SetTabStops(const std::vector<int>& stops) = 0;
};

class ListBox : public Control {
 public:
  using MouseMoveHandler = std::function<void(ListBox& sender, ShiftState shift, int x, int y)>;
  using KeyHandler = std::function<void(ListBox& sender, KeyCode key, ShiftState shift)>;
  // A drag from source over or onto this box; a drop gives the point in this
  // box's client area.
  using DragOverHandler = std::function<bool(ListBox& sender, ListBox& source)>;
  using DragDropHandler = std::function<void(ListBox& sender, ListBox& source, int x, int y)>;

  using Control::Control;
  ~ListBox() override;

  const std::vector<std::string>& items() const { return items_; }
  void set_items(std::vector<std::string> items);
  // Each costs the one row it touches, however many rows there are.
  void set_item(int index, const std::string& text);
  void AddItem(const std::string& item);
  // Adds a row the window shows later, with the others added so, at the next
  // ShowAddedRows or any other change: a long run of rows costs one redraw.
  void AddItemUnshown(const std::string& item);
  void ShowAddedRows();
  // The rows below move up; the chosen row keeps its choice, and a deleted
  // chosen row leaves none chosen (nothing for an index outside the rows).
  void DeleteItem(int index);
  // -1: none chosen; an index outside the rows counts as -1.
  int item_index() const { return itemIndex_; }
  void set_item_index(int index);

  // The scrollable width in pixels (0: no horizontal scrolling).
  int scroll_width() const { return scrollWidth_; }
  void set_scroll_width(int width);
  // The width of a row as the window draws it, TAB characters expanded, in
  // the canvas's font (the caller sets the box's font).
  int RowWidth(Canvas& canvas, const std::string& row) const;

  // Kept current by the backend.
  int top_index() const { return topIndex_; }
  int item_height() const { return itemHeight_; }
  void SetRowGeometry(int topIndex, int itemHeight);

  void set_on_mouse_move(MouseMoveHandler handler) { onMouseMove_ = std::move(handler); }
  void set_on_key_up(KeyHandler handler) { onKeyUp_ = std::move(handler); }

  // Pressing the mouse on a row and moving it starts a drag of that row.
  bool drag_source() const { return dragSource_; }
  void set_drag_source(bool source) { dragSource_ = source; }
  void set_on_drag_over(DragOverHandler handler) { onDragOver_ = std::move(handler); }
  void set_on_drag_drop(DragDropHandler handler) { onDragDrop_ = std::move(handler); }
  // Whether a drag from source may be dropped here (never without a handler).
  bool AcceptsDrag(ListBox& source);

  // Events, raised by the backend or a test, through the command guard.
  void RaiseMouseMove(ShiftState shift, int x, int y);
  void RaiseKeyUp(KeyCode key, ShiftState shift);
  // The user chose a row: the click event follows.
  void Chosen(int index);
  // A drag from source was dropped at (x, y) of this box.
  void RaiseDragDrop(ListBox& source, int x, int y);

  // Backend side: gives the list box its window, then runs WindowCreated.
  void AttachListBoxPeer(std::unique_ptr<ListBoxPeer> peer);
  // Runs once the window exists (after the peer is attached).
  virtual void WindowCreated() {}

 protected:
  // The tab stops the window expands TAB at, in pixels from the row's start;
  // none: the window's default stops.
  virtual std::vector<int> TabStopPixels() const { return {}; }
  ListBoxPeer* list_peer() const { return listPeer_; }

 private:
  void ReportRows(RowsChange::Kind kind, int index);
  // The spacing of tabs past the last stop, in the canvas's font.
  int DefaultTabSpacing(Canvas& canvas) const;

  ListBoxPeer* listPeer_ = nullptr;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  int firstUnshown_ = -1;  // the first row the window lacks; -1: none
  int scrollWidth_ = 0;
  int topIndex_ = 0;
  int itemHeight_ = 13;
  mutable Font tabSpacingFont_;  // the font tabSpacing_ was measured in
  mutable int tabSpacing_ = 0;   // 0: not measured
  MouseMoveHandler onMouseMove_;
  KeyHandler onKeyUp_;
  bool dragSource_ = false;
  DragOverHandler onDragOver_;
  DragDropHandler onDragDrop_;
};

}  // namespace tessaro
