#pragma once
// What the list editor pages (Folders, Icons) share: the GUI, the
// configuration window (its caption titles their boxes, its handle owns the
// platform choosers), the language texts, the window's state, and the
// platform's folder browser and directory search.

#include "common/lang/lang.h"
#include "common/shell/shell_platform.h"
#include "common/ui/ui.h"
#include "config/config_state.h"
#include "config/controls/file_search.h"
#include "config/controls/folder_browser.h"

namespace tessaro {

struct EditorEnv {
  Ui& ui;
  Form& window;
  const TLang& lang;
  ConfigState& state;
  ShellWindow owner;
  FolderBrowser& folderBrowser;
  FileSearch& fileSearch;

  // A yes/no question with the confirmation icon: true only for Yes.
  bool Confirm(const std::string& text) const {
    return ui.dialogs().MessageBox(text, window.caption(), BoxIcon::Question, BoxButtons::YesNo) ==
           BoxAnswer::Yes;
  }
  // An input box titled with the window's caption; empty when cancelled.
  std::string Ask(const std::string& prompt, const std::string& preset) const {
    return ui.dialogs().InputBox(window.caption(), prompt, preset).value_or("");
  }
};

}  // namespace tessaro
