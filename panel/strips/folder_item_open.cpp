#include "panel/strips/folder_item_open.h"

#include <string>

namespace tessaro {

// The shell's error box lets messages run, and a rebuild among them frees the
// menu with the item: everything needed afterwards is copied first, and a
// closed panel gets no further box.
void OpenFolderMenuItem(const MenuItem& item, StripEnv& env) {
  const std::string path = item.hint();
  if (path.empty()) return;
  // The first entry of a menu or submenu is the folder itself.
  const bool ownEntry = item.index() == 0;
  const std::string verb = ownEntry ? env.settings.ShellFolder : "open";
  if (!env.shell.ExecuteItem(env.panel_window, verb, "\"" + path + "\"", "")) {
    if (env.host.PanelClosed()) return;
    env.ui.dialogs().MessageBox(env.lang.MessageText(ownEntry ? 2 : 1) + " " + path,
                                env.host.PanelForm().caption(), BoxIcon::None, BoxButtons::Ok);
  }
  env.host.FormShow();
}

}  // namespace tessaro
