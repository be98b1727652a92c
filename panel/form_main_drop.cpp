// Files and folders dropped on the panel: each file becomes a link of the
// active group; each folder, as the person answers, a folder button, a link
// or nothing. A full list takes nothing more, and the person is told.

#include "common/base/text.h"
#include "panel/form_main.h"
#include "panel/strips/list_full.h"

namespace tessaro {
namespace {

// Folder button captions are short.
constexpr std::size_t kDroppedCaptionChars = 10;

}  // namespace

// The drop's names are copied first: the boxes below let messages run, and a
// second drop meanwhile replaces the component's lists. New links go into the
// lists only and get their buttons from CreateAllLinks, after the one save:
// so buttons and list entries stay in step even while a delayed creation is
// still making earlier links, and a drop of a thousand files keeps the panel
// responsive while their buttons are made.
void TFormMain::FileDrag1Drop(const TFileDrag& drag) {
  const std::vector<std::string> fullNames = drag.NameWithPath();
  const std::vector<std::string> namesOnly = drag.NameOnly();
  bool groupFullTold = false;
  for (std::size_t i = 0; i < fullNames.size() && !PanelClosed(); ++i) {
    const std::string& fullName = fullNames[i];
    if (strips_->IsFolder(fullName) && !DroppedFolder(fullName, namesOnly[i])) continue;
    if (PanelClosed()) return;
    // A drive root ("C:\") has no name part: its path names it.
    const std::string& name = namesOnly[i].empty() ? fullName : namesOnly[i];
    // A full group is told about once a drop, not once a file.
    if (strips_->AppendLinkToActiveGroup(name, fullName) != LinkAppend::kGroupFull || groupFullTold) continue;
    groupFullTold = true;
    TellListFull(*this, ui_.dialogs(), Lang1);
  }
  if (PanelClosed()) return;
  SaveLists();
  FormShow();
  strips_->CreateAllLinks();
}

bool TFormMain::DroppedFolder(const std::string& fullName, const std::string& nameOnly) {
  ui_.application().BringToFront();
  const std::string question = fullName + ":\r" + Lang1.MessageText(6) + "\r" + Lang1.MessageText(7) + "\r" +
                               Lang1.MessageText(8) + "\r";
  const BoxAnswer answer =
      ui_.dialogs().MessageBox(question, ui_.guard().title(), BoxIcon::Question, BoxButtons::YesNoCancel);
  if (answer == BoxAnswer::No) return true;
  if (answer != BoxAnswer::Yes || PanelClosed()) return false;
  // A cancelled box answers its preset.
  const std::string caption =
      ui_.dialogs()
          .InputBox(fullName + ":", Lang1.MessageText(9) + Lang1.MessageText(10) + ":", nameOnly)
          .value_or(nameOnly);
  if (PanelClosed()) return false;
  if (!strips_->AddUserFolder(CutToChars(caption, kDroppedCaptionChars), fullName))
    TellListFull(*this, ui_.dialogs(), Lang1);
  return false;
}

}  // namespace tessaro
