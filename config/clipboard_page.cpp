#include "config/clipboard_page.h"

#include "config/page_layout.h"

namespace tessaro {

ClipboardPage::ClipboardPage(Ui& ui, Form& page, ConfigState& state) : state_(state) {
  const DpiScale& scale = state.scale;
  Label12 = MakePageTitle(ui, page, scale, "Clipboard");
  Bevel2 = MakePageRule(ui, page, scale);
  GBHeader = MakeGroupBox(ui, page, scale, " Text file header ", {8, 36, 389, 162});
  ChBWriteHeader = MakeCheckBox(ui, page, scale, "Write header to file", {20, 54, 200, 71});
  ChBWriteHeader->set_on_click([this](Control&) { ChBWriteHeaderClick(); });
  ChBWriteTimeStamp = MakeCheckBox(ui, page, scale, "Write timestamp to file", {206, 54, 380, 71});
  Label4 = MakeLabel(ui, page, scale, "Header char:", {20, 82, 180, 95});
  EHeaderChar = MakeEdit(ui, page, scale, {186, 78, 214, 99}, 1);
  Label7 = MakeLabel(ui, page, scale, "Divider char:", {236, 82, 340, 95});
  EDivideChar = MakeEdit(ui, page, scale, {346, 78, 374, 99}, 1);
  Label5 = MakeLabel(ui, page, scale, "Number of chars in header:", {20, 108, 180, 121});
  SENumHeaderChars = MakeSpinEdit(ui, page, scale, {186, 104, 250, 125}, 0, 250, 1, 0);
  Label6 = MakeLabel(ui, page, scale, "Header:", {20, 134, 80, 147});
  EHeaderString = MakeEdit(ui, page, scale, {86, 130, 374, 151}, 0);
  Label2 = MakeLabel(ui, page, scale, "Clipboard text max size:", {20, 176, 180, 189});
  SEClMaxSz = MakeSpinEdit(ui, page, scale, {186, 172, 266, 193}, 1000, 20000, 500, 0);
  LabelCaptureHotKey = MakeLabel(ui, page, scale, "Capture key:", {20, 203, 180, 216});
  HKCaptureHotKey = ui.Create<HotKeyEdit>(page, [&](HotKeyEdit& edit) {
    Place(edit, scale, {186, 199, 346, 220});
    // The key is global, so it must not take a key others type: a key alone
    // or with Shift only becomes the key with Ctrl and Alt.
    edit.set_rules(HotKeyEdit::kNoModifier | HotKeyEdit::kShiftOnly, HotKeyEdit::kControl | HotKeyEdit::kAlt);
  });
  ChBNewFilesUtf8 = MakeCheckBox(ui, page, scale, "Save new notes as Unicode (UTF-8)", {20, 227, 380, 244});
  ChBCaptureBalloon = MakeCheckBox(ui, page, scale, "Show a balloon after each capture", {20, 249, 380, 266});
}

void ClipboardPage::ApplyCaptions(const TLang& lang) {
  Label2->set_caption(lang.CaptionText(61));
  Label12->set_caption(lang.CaptionText(63));
  GBHeader->set_caption(" " + lang.CaptionText(64) + " ");
  Label4->set_caption(lang.CaptionText(65));
  Label5->set_caption(lang.CaptionText(66));
  Label6->set_caption(lang.CaptionText(67));
  Label7->set_caption(lang.CaptionText(68));
  ChBWriteHeader->set_caption(lang.CaptionText(69));
  ChBWriteTimeStamp->set_caption(lang.CaptionText(70));
  ChBNewFilesUtf8->set_caption(lang.CaptionText(75));
  LabelCaptureHotKey->set_caption(lang.CaptionText(76));
  ChBCaptureBalloon->set_caption(lang.CaptionText(77));
}

void ClipboardPage::Fill() {
  const PanelSettings& s = state_.settings;
  SEClMaxSz->set_value(s.clbMaxSize);
  EHeaderChar->set_text(s.HeaderChar);
  SENumHeaderChars->set_value(s.NumHeaderChars);
  EHeaderString->set_text(s.HeaderString);
  EDivideChar->set_text(s.DivideChar);
  ChBWriteHeader->set_checked(s.WriteHeader);
  ChBWriteTimeStamp->set_checked(s.WriteTimeStamp);
  HKCaptureHotKey->set_value(s.CaptureHotKey);
  ChBNewFilesUtf8->set_checked(s.NewFilesUtf8);
  ChBCaptureBalloon->set_checked(s.CaptureBalloon);
  ChBWriteHeaderClick();
}

void ClipboardPage::CopyTo(PanelSettings& s) const {
  s.clbMaxSize = SEClMaxSz->value();
  s.WriteTimeStamp = ChBWriteTimeStamp->checked();
  s.HeaderChar = EHeaderChar->text();
  s.DivideChar = EDivideChar->text();
  s.NumHeaderChars = SENumHeaderChars->value();
  s.HeaderString = EHeaderString->text();
  s.CaptureHotKey = HKCaptureHotKey->value();
  s.NewFilesUtf8 = ChBNewFilesUtf8->checked();
  s.CaptureBalloon = ChBCaptureBalloon->checked();
}

void ClipboardPage::ChBWriteHeaderClick() {
  const bool header = ChBWriteHeader->checked();
  state_.settings.WriteHeader = header;
  EHeaderChar->set_enabled(header);
  SENumHeaderChars->set_enabled(header);
  EHeaderString->set_enabled(header);
}

}  // namespace tessaro
