#pragma once
// Opening an entry of a folder menu: a menu's own entry opens that folder
// with the ShellFolder verb, any other entry opens with "open"; a failure
// adds our message with the path after the shell's own box. The panel's
// FormShow runs last.

#include "common/ui/menu.h"
#include "panel/strips/flat_but_env.h"

namespace tessaro {

// Opens item's hint, quoted; an item without a hint does nothing. The item
// may be freed while the shell runs; it is not touched after that.
void OpenFolderMenuItem(const MenuItem& item, StripEnv& env);

}  // namespace tessaro
