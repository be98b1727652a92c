#include "common/ui/menu.h"

namespace tessaro {

MenuItem& MenuItem::Add(std::string caption) {
  auto item = std::make_unique<MenuItem>(std::move(caption));
  item->parent_ = this;
  item->index_ = items_.size();
  items_.push_back(std::move(item));
  return *items_.back();
}

void MenuItem::set_checked(bool checked) {
  checked_ = checked;
  if (!checked || !radioItem_ || !parent_) return;
  for (auto& sibling : parent_->items_) {
    if (sibling.get() != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) {
      sibling->checked_ = false;
    }
  }
}

void MenuItem::Click() {
  if (!onClick_) return;
  Handler handler = onClick_;
  handler(*this);
}

void MenuItem::EnsureFilled() {
  if (!onFirstOpen_) return;
  Handler handler = std::move(onFirstOpen_);
  onFirstOpen_ = nullptr;
  handler(*this);
}

}  // namespace tessaro
