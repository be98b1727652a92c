#pragma once
// The shell's own context menu for a path.

#include <windows.h>

#include <string>

namespace tessaro {

// Shows the shell's context menu of path (a "*" or "?" pattern selects every
// matching entry) at a screen point and carries out the picked command.
// Answers false, showing nothing, when the shell cannot resolve the path or
// build its menu; else true, or, when a command was picked, whether it
// succeeded. The busy cursor shows while it runs. OLE must be initialised.
bool ShowItemMenu(const std::string& path, HWND owner, POINT point);

}  // namespace tessaro
