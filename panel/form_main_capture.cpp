// The capture key and what the panel says after each capture.

#include "panel/capture_notice.h"
#include "panel/form_main.h"

namespace tessaro {
namespace {

// Message text of the panel's language pack: another program holds the key.
constexpr int kCaptureKeyTaken = 30;

}  // namespace

// A press captures into the current note, or opens the clipboard menu at
// the tray icon when there is none.
void TFormMain::SetUpCaptureKey() {
  if (platform_.makeGlobalHotKey) {
    captureKey_.AttachPlatform(platform_.makeGlobalHotKey([this] { captureKey_.Pressed(); }));
  }
  captureKey_.set_on_pressed([this] { notes_->CaptureKeyPressed(IconTr_.IconPoint()); });
}

// A key that is silently not there would leave the person pressing it in
// vain: the one another program holds is named.
void TFormMain::ApplyCaptureKey() {
  const std::optional<std::string> taken = captureKey_.Apply(settings_.CaptureHotKey);
  if (!taken) return;
  ui_.dialogs().MessageBox(Lang1.MessageText(kCaptureKeyTaken) + " " + *taken, ui_.guard().title(),
                           BoxIcon::Warning, BoxButtons::Ok);
  FormShow();
}

// Characters the note file could not hold are a loss the person must learn
// of: without a balloon (switched off, or the shell showed none) a box says
// it. Every capture ends with FormShow, which hides the box's taskbar button.
void TFormMain::NoteCaptured(const std::string& file, const CaptureOutcome& outcome) {
  if (!outcome.written) return;
  const CaptureNotice notice = CaptureNoticeOf(Lang1, file, outcome);
  if (settings_.CaptureBalloon && IconTr_.ShowBalloon(notice.title, notice.text)) return;
  if (outcome.replaced == 0) return;
  ui_.dialogs().MessageBox(file + "\n" + notice.text, ui_.guard().title(), BoxIcon::Information,
                           BoxButtons::Ok);
}

}  // namespace tessaro
