#include "common/ui/list_box.h"

namespace tessaro {

ListBox::ListBox(Form& parent, CommandGuard& guard) : Control(guard), parent_(parent) {}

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
  ItemsChanged();
}

void ListBox::AddItem(const std::string& item) {
  items_.push_back(item);
  ItemsChanged();
}

void ListBox::set_item_index(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  ItemsChanged();
}

void ListBox::ItemsChanged() {
  if (ListBoxPeer* peer = list_peer()) peer->ItemsChanged();
}

}  // namespace tessaro
