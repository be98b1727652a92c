#include "panel/components/tray_icon.h"

#include "common/base/text.h"

namespace tessaro {

TTrayIcon::TTrayIcon(Ui& ui) : ui_(ui) {}

TTrayIcon::~TTrayIcon() {
  if (active_) DeleteTrayIcon();
}

void TTrayIcon::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active_) {
    AddTrayIcon();
  } else {
    DeleteTrayIcon();
  }
}

void TTrayIcon::SetIcon(const std::string& resourceName) {
  if (resourceName == icon_) return;
  icon_ = resourceName;
  ModifyTrayIcon();
}

void TTrayIcon::SetToolTip(const std::string& text) {
  toolTip_ = CutToChars(text, kMaxToolTip);
  ModifyTrayIcon();
}

bool TTrayIcon::ShowBalloon(const std::string& title, const std::string& text) {
  if (!active_ || !peer_) return false;
  return peer_->ShowBalloon(CutToChars(title, kMaxBalloonTitle), CutToChars(text, kMaxBalloonText));
}

Point TTrayIcon::IconPoint() {
  const std::optional<Rect> rect = peer_ ? peer_->IconRect() : std::nullopt;
  if (!rect) return ui_.screen().CursorPos();
  return {rect->left + rect->width() / 2, rect->top + rect->height() / 2};
}

TrayNotifyData TTrayIcon::FillNotifyData() const {
  return {icon_, toolTip_};
}

// An icon added before its tooltip was set gets it once the message loop
// runs: whatever was set by then is applied through the posted message.
bool TTrayIcon::AddTrayIcon() {
  if (!peer_) return false;
  const bool added = peer_->Notify(TrayAction::Add, FillNotifyData());
  if (toolTip_.empty()) peer_->PostRefreshTip();
  return added;
}

bool TTrayIcon::ModifyTrayIcon() {
  if (!active_) return true;
  return peer_ && peer_->Notify(TrayAction::Modify, FillNotifyData());
}

bool TTrayIcon::DeleteTrayIcon() {
  return peer_ && peer_->Notify(TrayAction::Delete, FillNotifyData());
}

bool TTrayIcon::TrayWndProc(unsigned message, std::uintptr_t, std::intptr_t lParam) {
  if (message == kTrayRefreshTip) {
    SetToolTip(toolTip_);
    return true;
  }
  if (message != kTrayCallback) return false;
  switch (static_cast<unsigned>(lParam)) {
    case kTrayLeftUp:
      Raise(onClick_);
      break;
    case kTrayLeftDoubleClick:
      Raise(onDblClick_);
      break;
    case kTrayRightUp:
      ui_.guard().Run([this] { TrayRightClick(); });
      break;
    default:
      break;
  }
  return true;
}

void TTrayIcon::TaskbarCreated() {
  if (active_) AddTrayIcon();
}

void TTrayIcon::Raise(const NotifyEvent& handler) {
  if (!handler) return;
  const NotifyEvent run = handler;  // the handler may replace itself
  ui_.guard().Run([this, &run] { run(*this); });
}

// The menu's owner must be in the foreground, or the menu would not close
// when the user clicks elsewhere; the pending messages of that switch are
// handled before the menu runs.
void TTrayIcon::TrayRightClick() {
  const Point cursor = ui_.screen().CursorPos();
  if (popupMenu_) {
    if (peer_) peer_->ForegroundMainWindow();
    ui_.application().ProcessMessages();
    ui_.ShowPopupMenu(*popupMenu_, cursor);
  }
  if (onRightClick_) {
    const MouseEvent run = onRightClick_;
    run(*this, MouseButton::Right, 0, cursor.x, cursor.y);
  }
}

}  // namespace tessaro
