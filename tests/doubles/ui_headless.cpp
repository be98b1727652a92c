#include "tests/doubles/ui_headless.h"

#include <algorithm>

namespace tessaro {

void HeadlessApplication::ProcessMessages() {
  ++process_messages_calls;
  if (on_process_messages) on_process_messages();
}

void HeadlessFormPeer::Repaint() {
  ++repaints;
  surface.Resize(form_.width(), form_.height());
  surface.ops.clear();
  surface.FillRect({0, 0, form_.width(), form_.height()}, form_.color());
  form_.RaisePaint(surface);
}

void HeadlessFormPeer::RunModal() {
  ++ui_.modal_runs;
  form_.set_visible(true);
  if (ui_.on_modal) ui_.on_modal(form_);
  form_.Close();
}

// A timer's countdown on the fake clock.
class HeadlessUi::TimerPeer : public tessaro::TimerPeer {
 public:
  TimerPeer(Timer& timer, HeadlessUi& ui) : timer_(timer), ui_(ui) { ui_.timers_.push_back(this); }
  ~TimerPeer() override { std::erase(ui_.timers_, this); }
  void Restart(unsigned intervalMs) override {
    interval_ = intervalMs;
    due_ = ui_.now_ + intervalMs;
  }
  bool running() const { return interval_ > 0; }
  std::uint64_t due() const { return due_; }
  // Schedules the next tick before this one runs: the handler may restart
  // the countdown or destroy the timer.
  void Fire() {
    due_ += interval_;
    timer_.Tick();
  }

 private:
  Timer& timer_;
  HeadlessUi& ui_;
  unsigned interval_ = 0;
  std::uint64_t due_ = 0;
};

HeadlessUi::HeadlessUi() = default;
HeadlessUi::~HeadlessUi() = default;

std::unique_ptr<Form> HeadlessUi::CreateForm(const FormArgs& args) {
  auto form = std::make_unique<Form>(args, guard_);
  form->AttachFormPeer(std::make_unique<HeadlessFormPeer>(*form, *this));
  return form;
}

std::unique_ptr<FlatButton> HeadlessUi::NewFlatButton(Form& parent, const FlatButtonSetup& setup) {
  auto button =
      std::make_unique<FlatButton>(parent, std::make_unique<HeadlessBitmap>(&picture_files), guard_);
  if (setup) setup(*button);
  return button;
}

std::unique_ptr<Timer> HeadlessUi::CreateTimer() {
  auto timer = std::make_unique<Timer>(guard_);
  timer->AttachPeer(std::make_unique<TimerPeer>(*timer, *this));
  return timer;
}

std::unique_ptr<Bitmap> HeadlessUi::CreateBitmap() {
  return std::make_unique<HeadlessBitmap>(&picture_files);
}

std::unique_ptr<Bitmap> HeadlessUi::LoadBitmapResource(const std::string& name) {
  const auto found = resources.find(name);
  if (found == resources.end()) return std::make_unique<HeadlessBitmap>(&picture_files);
  return std::make_unique<HeadlessBitmap>(found->second.width, found->second.height, kColorWhite);
}

void HeadlessUi::ShowPopupMenu(MenuItem& menu, Point screenPoint) {
  popups.push_back({&menu, screenPoint});
  MenuItem* chosen = choose_popup_item ? choose_popup_item(menu) : nullptr;
  if (chosen) guard_.Run([chosen] { chosen->Click(); });
}

HeadlessFormPeer& HeadlessUi::PeerOf(Form& form) {
  return dynamic_cast<HeadlessFormPeer&>(*form.peer());
}

HeadlessListBoxPeer& HeadlessUi::PeerOf(ListBox& listBox) {
  return dynamic_cast<HeadlessListBoxPeer&>(*listBox.peer());
}

HeadlessHotKeyPeer& HeadlessUi::PeerOf(HotKeyEdit& hotKey) {
  return dynamic_cast<HeadlessHotKeyPeer&>(*hotKey.peer());
}

// As the window does: only the rows the change names are copied.
void HeadlessListBoxPeer::RowsChanged(const RowsChange& change) {
  row_changes.push_back(change);
  const std::vector<std::string>& items = list_.items();
  const auto at = static_cast<std::size_t>(change.index);
  switch (change.kind) {
    case RowsChange::Kind::Reset:
      rows = items;
      break;
    case RowsChange::Kind::Appended:
      rows.insert(rows.end(), items.begin() + change.index, items.end());
      break;
    case RowsChange::Kind::Replaced:
      rows.at(at) = items.at(at);
      break;
    case RowsChange::Kind::Removed:
      rows.erase(rows.begin() + change.index);
      break;
  }
}

void HeadlessUi::AttachSystemPeer(Control& control, Form&) {
  if (auto* listBox = dynamic_cast<ListBox*>(&control))
    listBox->AttachListBoxPeer(std::make_unique<HeadlessListBoxPeer>(*listBox));
  if (auto* hotKey = dynamic_cast<HotKeyEdit*>(&control))
    hotKey->AttachPeer(std::make_unique<HeadlessHotKeyPeer>(*hotKey));
}

void HeadlessHotKeyPeer::Press(int key, int modifiers) {
  if (key == kBackspace || key == kDelete) {
    edit_.set_value(0);
    return;
  }
  // The rules' name for each set of Shift (1), Ctrl (2) and Alt (4).
  constexpr int kCombinationOf[8] = {HotKeyEdit::kNoModifier,  HotKeyEdit::kShiftOnly,
                                     HotKeyEdit::kControlOnly, HotKeyEdit::kShiftControl,
                                     HotKeyEdit::kAltOnly,     HotKeyEdit::kShiftAlt,
                                     HotKeyEdit::kControlAlt,  HotKeyEdit::kShiftControlAlt};
  if (edit_.invalid_combinations() & kCombinationOf[modifiers & 7]) modifiers = edit_.replacement_modifiers();
  edit_.set_value((key & 0xFF) | (modifiers << 8));
}

void HeadlessUi::Advance(std::uint64_t ms) {
  const std::uint64_t end = now_ + ms;
  for (;;) {
    TimerPeer* next = nullptr;
    for (TimerPeer* timer : timers_) {
      if (timer->running() && timer->due() <= end && (!next || timer->due() < next->due())) next = timer;
    }
    if (!next) break;
    now_ = next->due();
    next->Fire();
  }
  now_ = end;
}

int HeadlessUi::running_timers() const {
  return static_cast<int>(
      std::count_if(timers_.begin(), timers_.end(), [](const TimerPeer* timer) { return timer->running(); }));
}

}  // namespace tessaro
