#include "common/ui/menu.h"

namespace tessaro {

MenuItem& MenuItem::Add(std::string caption) {
  return Insert(items_.size(), std::move(caption));
}

MenuItem& MenuItem::Insert(std::size_t index, std::string caption) {
  auto item = std::make_unique<MenuItem>(std::move(caption));
  item->parent_ = this;
  MenuItem& inserted = **items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  for (std::size_t i = index; i < items_.size(); ++i) items_[i]->index_ = i;
  return inserted;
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
