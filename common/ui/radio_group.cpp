#include "common/ui/radio_group.h"

#include <algorithm>

namespace tessaro {

void RadioGroup::set_items(std::vector<std::string> items) {
  items_ = std::move(items);
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
  Changed(ControlChange::Look);
}

void RadioGroup::set_item(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(items_.size()) || items_[index] == text) return;
  items_[index] = text;
  Changed(ControlChange::Look);
}

void RadioGroup::set_item_index(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed(ControlChange::Look);
  RaiseClick();
}

void RadioGroup::set_columns(int columns) {
  columns_ = std::max(columns, 1);
  Changed(ControlChange::Look);
}

void RadioGroup::set_framed(bool framed) {
  framed_ = framed;
  Changed(ControlChange::Look);
}

}  // namespace tessaro
