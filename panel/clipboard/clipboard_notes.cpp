#include "panel/clipboard/clipboard_notes.h"

#include "common/store/clipboard_files.h"
#include "panel/clipboard/clipboard_capture.h"
#include "panel/clipboard/clipboard_header.h"
#include "panel/clipboard/gone_notes.h"
#include "panel/strips/menu_caption.h"

namespace tessaro {

ClipboardNotes::ClipboardNotes(const ClipboardNotesContext& context) : context_(context) {}

void ClipboardNotes::BuildClipboardMenu() {
  menu_.Clear();
  const TLang& lang = context_.lang;
  menu_.Add(lang.CaptionText(7)).set_on_click([this](MenuItem&) { MICreatenewClick(); });
  menu_.Add("-");
  LoadClipboardFiles(context_.registry, files_);
  GoneNotes gone(context_.files);
  for (std::size_t n = files_.size(); n-- > 0;) {
    if (gone.IsGone(files_[n])) files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(n));
  }
  SaveClipboardFiles(context_.registry, files_);
  MenuItem* last = nullptr;
  for (const std::string& name : files_) last = &AddFileEntry(menu_.count(), name);
  if (last) last->set_checked(true);
  current_ = files_.empty() ? std::string() : files_.back();
  menu_.Add("-");
  menu_.Add(lang.CaptionText(1)).set_on_click([this](MenuItem&) { MINotepadClick(); });
  menu_.Add(lang.CaptionText(2)).set_on_click([this](MenuItem&) { MIEditClick(); });
  quickView_ = &menu_.Add(lang.CaptionText(3));
  quickView_->set_on_click([this](MenuItem&) { miQuickViewClick(); });
  menu_.Add(lang.CaptionText(4)).set_on_click([this](MenuItem&) { MIClearcurrentfileClick(); });
  menu_.Add(lang.CaptionText(5)).set_on_click([this](MenuItem&) { MISavetextasClick(); });
  menu_.Add("-");
  menu_.Add(lang.MessageText(19));  // only closes the menu
}

MenuItem& ClipboardNotes::AddFileEntry(std::size_t position, const std::string& name) {
  MenuItem& entry = menu_.Insert(position, NameCaption(name));
  entry.set_hint(name);
  entry.set_radio_item(true);
  entry.set_group_index(kFileGroup);
  entry.set_on_click([this](MenuItem& item) { ClipboardFileClick(item); });
  return entry;
}

void ClipboardNotes::BuildClipboardHeader() {
  header_ = tessaro::BuildClipboardHeader(context_.settings);
}

// A viewer can come or go while the panel runs: Quick View is greyed when
// none is registered as the menu opens.
void ClipboardNotes::IconTrClick() {
  ShowMenuAt(context_.ui.screen().CursorPos());
}

void ClipboardNotes::ShowMenuAt(Point screenPoint) {
  if (quickView_) quickView_->set_enabled(!context_.desktop.ViewerCommand().empty());
  context_.ui.ShowPopupMenu(menu_, screenPoint);
}

void ClipboardNotes::CaptureClipboardText() {
  const std::string label = context_.lang.MessageText(12);
  const CaptureOutcome outcome = tessaro::CaptureClipboardText(
      {current_, context_.settings, header_, label}, {context_.desktop, context_.files, context_.codec});
  if (outcome.written && onCaptured_) onCaptured_(current_, outcome);
}

void ClipboardNotes::ClipboardFileClick(MenuItem& item) {
  current_ = item.hint();
  item.set_checked(true);
  CaptureClipboardText();
  context_.host.FormShow();
}

void ClipboardNotes::Inform(const std::string& text) {
  context_.ui.dialogs().MessageBox(text, context_.host.PanelForm().caption(), BoxIcon::Information,
                                   BoxButtons::Ok);
}

}  // namespace tessaro
