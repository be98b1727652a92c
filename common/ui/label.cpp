#include "common/ui/label.h"

namespace tessaro {

Label::Label(std::unique_ptr<Bitmap> measure, CommandGuard& guard)
    : Control(guard), measure_(std::move(measure)) {
  FitToText();
}

Label::~Label() {
  DestroyPeer();
}

void Label::set_alignment(Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(ControlChange::Look);
}

void Label::set_color(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed(ControlChange::Look);
}

void Label::set_transparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Changed(ControlChange::Look);
}

void Label::set_auto_size(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  FitToText();
}

void Label::set_cursor(Cursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  Changed(ControlChange::Look);
}

int Label::TextWidth(const std::string& text) {
  Canvas& canvas = measure_->canvas();
  canvas.set_font(font());
  return canvas.TextWidth(text);
}

void Label::RaiseMouseMove(ShiftState shift, int x, int y) {
  if (!onMouseMove_) return;
  MouseMoveHandler handler = onMouseMove_;
  guard().Run([&] { handler(*this, shift, x, y); });
}

void Label::AfterChange(ControlChange change) {
  if (change == ControlChange::Caption || change == ControlChange::Font || change == ControlChange::Bounds) {
    FitToText();
  }
}

// An empty caption keeps the height of a line, so the label stays in place.
void Label::FitToText() {
  if (!autoSize_) return;
  Canvas& canvas = measure_->canvas();
  canvas.set_font(font());
  const Size text = canvas.TextExtent(caption().empty() ? " " : caption());
  SetBounds(left(), top(), caption().empty() ? 0 : text.width, text.height);
}

}  // namespace tessaro
