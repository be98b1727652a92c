// The commands of the clipboard menu around the file entries. Each ends with
// FormShow; a command whose dialog returns to a closed panel stops there.

#include "common/base/text.h"
#include "common/store/clipboard_files.h"
#include "common/store/stored_lists.h"
#include "panel/clipboard/clipboard_notes.h"
#include "panel/clipboard/copy_file_keep_date.h"
#include "panel/strips/list_full.h"

namespace tessaro {

// Without a current file there is nowhere to capture to: the menu offers to
// create one. Its owner comes to the foreground as it opens, so a click
// elsewhere closes it.
void ClipboardNotes::CaptureKeyPressed(Point trayPoint) {
  if (current_.empty()) {
    ShowMenuAt(trayPoint);
    return;
  }
  CaptureClipboardText();
  context_.host.FormShow();
}

// A full list asks for no name.
void ClipboardNotes::MICreatenewClick() {
  if (!ListHasRoom(files_.size())) {
    TellListFull(context_.host, context_.ui.dialogs(), context_.lang);
    return;
  }
  const std::optional<std::string> name = context_.desktop.AskSaveName(false);
  if (context_.host.PanelClosed()) return;
  if (name && !name->empty()) {
    files_.push_back(*name);
    current_ = *name;
    // The newest file stands first among the entries until the next rebuild.
    MenuItem& entry = AddFileEntry(kFirstFileEntry, *name);
    SaveClipboardFiles(context_.registry, files_);
    ClipboardFileClick(entry);
  }
  context_.host.FormShow();
}

void ClipboardNotes::MINotepadClick() {
  if (!context_.shell.StartProgram("notepad.exe " + Quoted(current_), false, false)) {
    Inform(context_.lang.MessageText(13) + " " + Quoted("notepad.exe"));
  }
  context_.host.FormShow();
}

void ClipboardNotes::MIEditClick() {
  const std::string file = current_;  // the shell's error box lets messages run
  if (!context_.shell.ExecuteItem(context_.panelWindow, "open", Quoted(file), "") &&
      !context_.host.PanelClosed()) {
    Inform(context_.lang.MessageText(14) + " " + Quoted(file));
  }
  context_.host.FormShow();
}

// The viewer may have gone since the menu opened: that is said, not "Could
// not start" an empty command.
void ClipboardNotes::miQuickViewClick() {
  const std::string viewer = Cut255(context_.desktop.ViewerCommand());
  if (viewer.empty()) {
    Inform(context_.lang.MessageText(25));
  } else if (!context_.shell.StartProgram(viewer + " " + Quoted(current_), false, false)) {
    Inform(context_.lang.MessageText(13) + " " + Quoted(viewer));
  }
  context_.host.FormShow();
}

// The list entry stays: a missing file drops out at the next rebuild, and a
// capture before then creates it afresh.
void ClipboardNotes::MIClearcurrentfileClick() {
  const std::string file = current_;
  if (context_.files.Exists(file)) {
    const BoxAnswer answer = context_.ui.dialogs().MessageBox(
        context_.lang.MessageText(17) + ": " + Quoted(file) + "?", context_.host.PanelForm().caption(),
        BoxIcon::Question, BoxButtons::YesNo);
    if (context_.host.PanelClosed()) return;
    if (answer == BoxAnswer::Yes) context_.files.Delete(file);
  } else {
    context_.ui.dialogs().MessageBox(context_.lang.MessageText(18) + ": " + file,
                                     context_.host.PanelForm().caption(), BoxIcon::Warning, BoxButtons::Ok);
  }
  context_.host.FormShow();
}

// The copy joins no list and the current file stays.
void ClipboardNotes::MISavetextasClick() {
  const std::string source = current_;
  const std::optional<std::string> target = context_.desktop.AskSaveName(true);
  if (context_.host.PanelClosed()) return;
  if (target && !CopyFileKeepDate(context_.files, source, *target)) {
    Inform(context_.lang.MessageText(15) + " " + Quoted(source) + " " + context_.lang.MessageText(16) + " " +
           *target);
  }
  context_.host.FormShow();
}

}  // namespace tessaro
