#include "common/ui/control.h"

#include <algorithm>

namespace tessaro {

void Control::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(ControlChange::Bounds);
}

void Control::set_caption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Changed(ControlChange::Caption);
}

void Control::set_hint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Changed(ControlChange::Hint);
}

void Control::set_show_hint(bool show) {
  if (show == showHint_) return;
  showHint_ = show;
  Changed(ControlChange::Hint);
}

void Control::set_visible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(ControlChange::Visible);
}

void Control::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(ControlChange::Enabled);
}

void Control::set_font(const Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed(ControlChange::Font);
}

// Handlers are copied before they run: a handler that destroys its control
// destroys the stored handler, not the copy that is running.
void Control::RaiseMouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (!onMouseUp_) return;
  MouseHandler handler = onMouseUp_;
  guard_.Run([&] { handler(*this, button, shift, x, y); });
}

void Control::RaiseClick() {
  if (!onClick_) return;
  NotifyHandler handler = onClick_;
  guard_.Run([&] { handler(*this); });
}

}  // namespace tessaro
