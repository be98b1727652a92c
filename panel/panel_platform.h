#pragma once
// What the panel program is built on, handed to TFormMain by main: the Win32
// backends in the program, doubles in tests. Everything here outlives the form.

#include <functional>
#include <string>

#include "common/base/ansi_codec.h"
#include "common/lang/lang_source.h"
#include "common/shell/shell_platform.h"
#include "common/store/key_tree.h"
#include "common/ui/form.h"
#include "common/ui/ui.h"
#include "panel/clipboard/clipboard_desktop.h"
#include "panel/clipboard/note_files.h"
#include "panel/components/global_hot_key.h"
#include "panel/components/tray_icon.h"
#include "panel/panel_strips.h"

namespace tessaro {

struct PanelPlatform {
  Ui& ui;
  // The current user's key tree: the settings store and the shell folders.
  KeyTree& registry;
  ShellPlatform& shell;
  const LangSource& langSource;
  const AnsiCodec& codec;
  // The panel program's folder, ending with a path separator.
  std::string programDir;
  StripFactory makeStrips;
  // The native window of a form, as the shell's owner window (0 for none).
  std::function<ShellWindow(const Form& form)> windowOf;
  // The application's hidden window, owner of the shell's item menus.
  ShellWindow applicationWindow = 0;
  // The clipboard, clock, viewer and save dialog of the clipboard notes.
  ClipboardDesktop& clipboard;
  NoteFiles& noteFiles;
  // The peer of the tray icon; form is the main window it brings forward.
  std::function<std::unique_ptr<TrayIconPeer>(TTrayIcon& tray, const Form& form)> makeTrayPeer;
  // The platform side of the capture key; onPressed runs for each press.
  // May be empty: the panel then has no capture key.
  std::function<std::unique_ptr<GlobalHotKey>(std::function<void()> onPressed)> makeGlobalHotKey;
  // Called once, right after the stub's first paint: starts what the rest of
  // the start-up needs and the stub did not (OLE for the shell). May be empty.
  std::function<void()> stubShown;
};

}  // namespace tessaro
