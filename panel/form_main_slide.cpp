// Collapsing to the stub and expanding again: by click, by mouse movement
// over the stub, and after the auto-hide delay.

#include <algorithm>

#include "panel/form_main.h"

namespace tessaro {

// Only the width changes, at once per step; the left edge, top and height
// stay. The steps follow each other without running messages, so each is
// painted here, or the newly uncovered part would stay unpainted until the
// slide ends; the background picture is not drawn while the width changes.
void TFormMain::Slide(bool expand) {
  sliding_ = true;
  int w = form_->width();
  const int step = metrics_.Scale(kSlideStep);
  const int collapsed = CollapsedWidth();
  if (expand) {
    while (w < metrics_.FullWidth) {
      w += step;
      form_->set_width(std::min(w, metrics_.FullWidth));
      form_->Repaint();
    }
    hidden_ = false;
  } else {
    while (w > collapsed) {
      w -= step;
      form_->set_width(std::max(w, collapsed));
      form_->Repaint();
    }
    hidden_ = true;
  }
  sliding_ = false;
  form_->Repaint();
  // Without "Always on top" only the open panel stays above other windows.
  if (!settings_.OnTop) form_->set_stay_on_top(expand);
}

// Releases over the window's own surface; buttons report their own.
void TFormMain::FormMouseUp(MouseButton button) {
  if (button == MouseButton::Left) {
    Slide(hidden_);
    return;
  }
  ui_.ShowPopupMenu(menu_.PopupMenuConf, ui_.screen().CursorPos());
}

void TFormMain::FormMouseMove() {
  if (settings_.AutoHidePanel && !hidden_) {
    if (!autoHideTimer_) {
      autoHideTimer_ = ui_.CreateTimer();
      autoHideTimer_->set_on_timer([this](Timer&) { AutoHideTimerTick(); });
    }
    // Setting the interval restarts the countdown: every move starts the full delay.
    autoHideTimer_->set_interval(static_cast<unsigned>(std::max(settings_.AutoHideDelay, 0)));
    autoHideTimer_->set_enabled(true);
  }
  if (settings_.ShowPanelOnMouseMove && hidden_) Slide(true);
  form_->SetFocus();
}

// A cursor on the window's outermost row or column counts as outside.
void TFormMain::AutoHideTimerTick() {
  if (!settings_.AutoHidePanel) return;
  const Point cursor = ui_.screen().CursorPos();
  const int left = form_->left();
  const int top = form_->top();
  const int right = left + form_->width();
  const int bottom = top + form_->height();
  if (left < cursor.x && cursor.x < right && top < cursor.y && cursor.y < bottom) return;
  Slide(false);
  autoHideTimer_.reset();
}

}  // namespace tessaro
