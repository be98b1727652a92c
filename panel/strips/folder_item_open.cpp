#include "panel/strips/folder_item_open.h"

#include <string>

namespace tessaro {

void OpenFolderMenuItem(const MenuItem& item, StripEnv& env) {
  if (item.hint().empty()) return;
  const std::string quoted = "\"" + item.hint() + "\"";
  // The first entry of a menu or submenu is the folder itself.
  const bool ownEntry = item.index() == 0;
  const std::string verb = ownEntry ? env.settings.ShellFolder : "open";
  if (!env.shell.ExecuteItem(env.panel_window, verb, quoted, "")) {
    env.ui.dialogs().MessageBox(env.lang.MessageText(ownEntry ? 2 : 1) + " " + item.hint(),
                                env.host.PanelForm().caption(), BoxIcon::None, BoxButtons::Ok);
  }
  env.host.FormShow();
}

}  // namespace tessaro
