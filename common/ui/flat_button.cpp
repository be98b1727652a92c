#include "common/ui/flat_button.h"

#include <algorithm>

#include "common/ui/form.h"

namespace tessaro {

FlatButton::FlatButton(Form& parent, std::unique_ptr<Bitmap> glyph, CommandGuard& guard)
    : Control(guard), parent_(&parent), glyph_(std::move(glyph)) {
  parent_->buttons_.push_back(this);
}

FlatButton::~FlatButton() {
  DestroyPeer();
  if (parent_) std::erase(parent_->buttons_, this);
}

void FlatButton::set_flat(bool flat) {
  if (flat == flat_) return;
  flat_ = flat;
  Changed(ControlChange::Look);
}

void FlatButton::set_layout(GlyphLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  Changed(ControlChange::Look);
}

void FlatButton::set_group_index(int index) {
  if (index == groupIndex_) return;
  groupIndex_ = index;
  if (groupIndex_ == 0 && down_) {
    down_ = false;  // a button outside every group cannot stay latched
    Changed(ControlChange::Look);
  } else if (down_) {
    ReleaseOthersInGroup();
  }
}

void FlatButton::set_down(bool down) {
  if (groupIndex_ == 0) down = false;
  if (down == down_) return;
  if (down_ && !allowAllUp_) return;
  down_ = down;
  if (down_) ReleaseOthersInGroup();
  Changed(ControlChange::Look);
}

void FlatButton::ReleaseOthersInGroup() {
  if (!parent_) return;
  for (FlatButton* other : parent_->buttons_) {
    if (other != this && other->groupIndex_ == groupIndex_ && other->down_) {
      other->down_ = false;
      other->Changed(ControlChange::Look);
    }
  }
}

void FlatButton::MouseDown(MouseButton button, ShiftState, int, int) {
  if (button != MouseButton::Left || !enabled()) return;
  pressed_ = true;
  Changed(ControlChange::Look);
}

void FlatButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  const bool leftClick = button == MouseButton::Left && pressed_;
  if (leftClick) pressed_ = false;
  const std::weak_ptr<void> alive = this->alive();
  RaiseMouseUp(button, shift, x, y);
  if (alive.expired() || !leftClick) return;
  const bool inside = x >= 0 && x < width() && y >= 0 && y < height();
  if (inside && groupIndex_ != 0) set_down(!down_);
  Changed(ControlChange::Look);
  if (inside) RaiseClick();
}

}  // namespace tessaro
