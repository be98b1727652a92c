#include "common/ui/list_box.h"

namespace tessaro {

ListBox::~ListBox() {
  listPeer_ = nullptr;
  DestroyPeer();
}

void ListBox::AttachListBoxPeer(std::unique_ptr<ListBoxPeer> peer) {
  listPeer_ = peer.get();
  AttachPeer(std::move(peer));
  WindowCreated();
}

void ListBox::set_items(std::vector<std::string> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  Changed(ControlChange::Look);
}

void ListBox::set_item(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  items_[index] = text;
  Changed(ControlChange::Look);
}

void ListBox::AddItem(const std::string& item) {
  items_.push_back(item);
  Changed(ControlChange::Look);
}

void ListBox::set_item_index(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed(ControlChange::Look);
}

void ListBox::set_scroll_width(int width) {
  if (width == scrollWidth_) return;
  scrollWidth_ = width;
  Changed(ControlChange::Look);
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
