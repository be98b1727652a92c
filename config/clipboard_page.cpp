#include "config/clipboard_page.h"

#include "config/page_layout.h"

namespace tessaro {

ClipboardPage::ClipboardPage(Ui& ui, Form& page, ConfigState& state) : state_(state) {
  const DpiScale& scale = state.scale;
  Label12 = MakePageTitle(ui, page, scale, "Clipboard");
  Bevel2 = MakePageRule(ui, page, scale);
  GBHeader = MakeGroupBox(ui, page, scale, " Text file header ", {8, 36, 389, 180});
  ChBWriteHeader = MakeCheckBox(ui, page, scale, "Write header to file", {20, 56, 200, 73});
  ChBWriteHeader->set_on_click([this](Control&) { ChBWriteHeaderClick(); });
  ChBWriteTimeStamp = MakeCheckBox(ui, page, scale, "Write timestamp to file", {206, 56, 380, 73});
  Label4 = MakeLabel(ui, page, scale, "Header char:", {20, 88, 180, 101});
  EHeaderChar = MakeEdit(ui, page, scale, {186, 84, 214, 105}, 1);
  Label7 = MakeLabel(ui, page, scale, "Divider char:", {236, 88, 340, 101});
  EDivideChar = MakeEdit(ui, page, scale, {346, 84, 374, 105}, 1);
  Label5 = MakeLabel(ui, page, scale, "Number of chars in header:", {20, 117, 180, 130});
  SENumHeaderChars = MakeSpinEdit(ui, page, scale, {186, 113, 250, 134}, 0, 250, 1, 0);
  Label6 = MakeLabel(ui, page, scale, "Header:", {20, 146, 80, 159});
  EHeaderString = MakeEdit(ui, page, scale, {86, 142, 374, 163}, 0);
  Label2 = MakeLabel(ui, page, scale, "Clipboard text max size:", {20, 200, 180, 213});
  SEClMaxSz = MakeSpinEdit(ui, page, scale, {186, 196, 266, 217}, 1000, 20000, 500, 0);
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
  ChBWriteHeaderClick();
}

void ClipboardPage::CopyTo(PanelSettings& s) const {
  s.clbMaxSize = SEClMaxSz->value();
  s.WriteTimeStamp = ChBWriteTimeStamp->checked();
  s.HeaderChar = EHeaderChar->text();
  s.DivideChar = EDivideChar->text();
  s.NumHeaderChars = SENumHeaderChars->value();
  s.HeaderString = EHeaderString->text();
}

void ClipboardPage::ChBWriteHeaderClick() {
  const bool header = ChBWriteHeader->checked();
  state_.settings.WriteHeader = header;
  EHeaderChar->set_enabled(header);
  SENumHeaderChars->set_enabled(header);
  EHeaderString->set_enabled(header);
}

}  // namespace tessaro
