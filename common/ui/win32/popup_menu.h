#pragma once
// Shows a menu tree as a native popup menu. Only the top level is built when
// it appears; each submenu gets an empty native menu that is filled the first
// time it opens (WM_INITMENUPOPUP), running the item's first-open handler
// then. All native menus are destroyed when the menu closes, before the
// chosen item's handler runs.

#include <windows.h>

#include "common/ui/command_guard.h"
#include "common/ui/geometry.h"
#include "common/ui/menu.h"
#include "common/ui/win32/app_window.h"

namespace tessaro {

// Answers the item chosen (or null) after the menu has closed.
MenuItem* TrackPopupMenuTree(MenuItem& menu, Point screenPoint, AppWindow& owner, CommandGuard& guard);

// Native menus created by popup menus so far (for tests: a submenu nobody
// opened is never filled).
long NativeMenusFilled();

}  // namespace tessaro
