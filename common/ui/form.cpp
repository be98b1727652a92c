#include "common/ui/form.h"

#include "common/ui/flat_button.h"

namespace tessaro {

Form::Form(const FormArgs& args, CommandGuard& guard)
    : Control(guard),
      parent_(args.parent),
      color_(args.color),
      stayOnTop_(args.stay_on_top),
      border_(args.border),
      screenCenter_(args.screen_center),
      taskbarButton_(args.taskbar_button) {
  set_caption(args.caption);
  SetBounds(args.left, args.top, args.width, args.height);
  set_visible(args.visible);
}

Form::~Form() {
  DestroyPeer();
  for (FlatButton* button : buttons_) button->parent_ = nullptr;
}

void Form::set_color(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed(ControlChange::Look);
}

void Form::set_stay_on_top(bool stayOnTop) {
  if (stayOnTop == stayOnTop_) return;
  stayOnTop_ = stayOnTop;
  Changed(ControlChange::StayOnTop);
}

void Form::Repaint() {
  if (formPeer_) formPeer_->Repaint();
}

void Form::SetFocus() {
  if (formPeer_) formPeer_->SetFocus();
}

void Form::Close() {
  if (closed_) return;
  closed_ = true;
  if (onClose_) {
    CloseHandler handler = onClose_;
    guard().Run([&] { handler(*this); });
  }
  set_visible(false);
  if (formPeer_) formPeer_->Closed();
}

void Form::ShowModal() {
  if (closed_) return;
  if (formPeer_) formPeer_->RunModal();
}

void Form::BeginUpdate() {
  if (updates_++ == 0 && formPeer_) formPeer_->SetRedraw(false);
}

void Form::EndUpdate() {
  if (updates_ == 0) return;
  if (--updates_ == 0 && formPeer_) formPeer_->SetRedraw(true);
}

void Form::RaisePaint(Canvas& canvas) {
  if (!onPaint_) return;
  PaintHandler handler = onPaint_;
  guard().Run([&] { handler(*this, canvas); });
}

void Form::RaiseMouseMove(ShiftState shift, int x, int y) {
  if (!onMouseMove_) return;
  MouseMoveHandler handler = onMouseMove_;
  guard().Run([&] { handler(*this, shift, x, y); });
}

void Form::RaiseDrop(const std::vector<std::string>& names) {
  if (!onDrop_ || !acceptDrops_) return;
  DropHandler handler = onDrop_;
  guard().Run([&] { handler(*this, names); });
}

void Form::RaiseDpiChanged() {
  if (!onDpiChanged_) return;
  DpiChangeHandler handler = onDpiChanged_;
  guard().Run([&] { handler(*this); });
}

void Form::RaisePageKey(int step) {
  if (!onPageKey_) return;
  PageKeyHandler handler = onPageKey_;
  guard().Run([&] { handler(*this, step); });
}

void Form::set_accept_drops(bool accept) {
  acceptDrops_ = accept;
  if (formPeer_) formPeer_->AcceptDrops(accept);
}

void Form::AttachFormPeer(std::unique_ptr<FormPeer> peer) {
  formPeer_ = peer.get();
  AttachPeer(std::move(peer));
  if (acceptDrops_) formPeer_->AcceptDrops(true);
}

}  // namespace tessaro
