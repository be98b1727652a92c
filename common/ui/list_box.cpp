#include "common/ui/list_box.h"

#include <cstddef>
#include <utility>

namespace tessaro {

ListBox::~ListBox() {
  listPeer_ = nullptr;
  DestroyPeer();
}

void ListBox::AttachListBoxPeer(std::unique_ptr<ListBoxPeer> peer) {
  listPeer_ = peer.get();
  firstUnshown_ = -1;  // a new window shows every row, at the width set
  AttachPeer(std::move(peer));
  WindowCreated();
}

void ListBox::set_items(std::vector<std::string> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  firstUnshown_ = -1;  // the look below carries the width
  ReportRows(RowsChange::Kind::Reset, 0);
  Changed(ControlChange::Look);
}

void ListBox::set_item(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  ShowAddedRows();  // the window's rows match these before each change
  items_[static_cast<std::size_t>(index)] = text;
  ReportRows(RowsChange::Kind::Replaced, index);
}

void ListBox::AddItem(const std::string& item) {
  ShowAddedRows();
  items_.push_back(item);
  ReportRows(RowsChange::Kind::Appended, static_cast<int>(items_.size()) - 1);
}

void ListBox::AddItemUnshown(const std::string& item) {
  items_.push_back(item);
  if (firstUnshown_ < 0) firstUnshown_ = static_cast<int>(items_.size()) - 1;
}

void ListBox::ShowAddedRows() {
  if (firstUnshown_ < 0) return;
  const int first = firstUnshown_;
  firstUnshown_ = -1;
  if (listPeer_) listPeer_->RowsChanged({RowsChange::Kind::Appended, first});
}

void ListBox::ReportRows(RowsChange::Kind kind, int index) {
  if (listPeer_) listPeer_->RowsChanged({kind, index});
}

void ListBox::DeleteItem(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  ShowAddedRows();
  items_.erase(items_.begin() + index);
  if (itemIndex_ == index) {
    itemIndex_ = -1;
  } else if (itemIndex_ > index) {
    --itemIndex_;
  }
  ReportRows(RowsChange::Kind::Removed, index);
}

void ListBox::set_item_index(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == itemIndex_) return;
  ShowAddedRows();
  itemIndex_ = index;
  Changed(ControlChange::Look);
}

void ListBox::set_scroll_width(int width) {
  if (width == scrollWidth_) return;
  scrollWidth_ = width;
  // Widened for rows not shown yet: the window learns it with them, so a
  // long run of rows redraws the scroll bar once, not once for each.
  if (firstUnshown_ < 0) Changed(ControlChange::Look);
}

// As the system's tabbed text: a TAB moves to the first stop past the text
// before it; past the last stop (or without stops) to the next multiple of
// eight average characters; a single stop repeats at its own spacing.
int ListBox::RowWidth(Canvas& canvas, const std::string& row) const {
  std::vector<int> stops = TabStopPixels();
  int spacing = 0;
  if (stops.size() == 1) {
    spacing = stops.front();
    stops.clear();
  }
  if (spacing <= 0) spacing = DefaultTabSpacing(canvas);
  int x = 0;
  std::size_t stop = 0;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = row.find('\t', start);
    const int end = x + canvas.TextWidth(row.substr(start, tab == std::string::npos ? tab : tab - start));
    if (tab == std::string::npos) return end;
    while (stop < stops.size() && stops[stop] <= end) ++stop;
    x = stop < stops.size() ? stops[stop] : (spacing > 0 ? (end / spacing + 1) * spacing : end);
    start = tab + 1;
  }
}

// Eight average characters of the canvas's font, kept for that font: rows
// are measured one after another, all in the box's font.
int ListBox::DefaultTabSpacing(Canvas& canvas) const {
  if (tabSpacing_ <= 0 || !(tabSpacingFont_ == canvas.font())) {
    const int letters = canvas.TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    tabSpacing_ = 8 * ((letters / 26 + 1) / 2);
    tabSpacingFont_ = canvas.font();
  }
  return tabSpacing_;
}

void ListBox::SetRowGeometry(int topIndex, int itemHeight) {
  topIndex_ = topIndex;
  itemHeight_ = itemHeight;
}

void ListBox::Chosen(int index) {
  itemIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  RaiseClick();
}

// Handlers are copied before they run: a handler may replace them.
void ListBox::RaiseMouseMove(ShiftState shift, int x, int y) {
  if (!onMouseMove_) return;
  MouseMoveHandler handler = onMouseMove_;
  guard().Run([&] { handler(*this, shift, x, y); });
}

bool ListBox::AcceptsDrag(ListBox& source) {
  if (!onDragOver_) return false;
  DragOverHandler handler = onDragOver_;
  bool accepts = false;
  guard().Run([&] { accepts = handler(*this, source); });
  return accepts;
}

void ListBox::RaiseDragDrop(ListBox& source, int x, int y) {
  if (!onDragDrop_) return;
  DragDropHandler handler = onDragDrop_;
  guard().Run([&] { handler(*this, source, x, y); });
}

void ListBox::RaiseKeyUp(KeyCode key, ShiftState shift) {
  if (!onKeyUp_) return;
  KeyHandler handler = onKeyUp_;
  guard().Run([&] { handler(*this, key, shift); });
}

}  // namespace tessaro
