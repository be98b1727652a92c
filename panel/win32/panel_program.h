#pragma once
// Everything tessaro.exe is made of: the Win32 backends and the panel window
// built on them. main runs its message loop; the soak test drives it.

#include <windows.h>

#include <memory>
#include <optional>

#include "common/base/win32/ansi_codec.h"
#include "common/lang/win32/win32_lang_source.h"
#include "common/shell/win32/ole_session.h"
#include "common/shell/win32/win32_shell_platform.h"
#include "common/store/win32/registry_key_tree.h"
#include "common/ui/win32/win32_ui.h"
#include "panel/clipboard/win32/win32_clipboard_desktop.h"
#include "panel/clipboard/win32/win32_note_files.h"
#include "panel/form_main.h"
#include "panel/strip_set.h"
#include "panel/strips/win32/folder_collation.h"
#include "panel/strips/win32/folder_lister.h"
#include "panel/strips/win32/link_path_probe_win32.h"

namespace tessaro {

class PanelProgram {
 public:
  // Builds the backends, then the panel (its start-up runs here).
  PanelProgram();
  ~PanelProgram();
  PanelProgram(const PanelProgram&) = delete;
  PanelProgram& operator=(const PanelProgram&) = delete;

  Win32Ui& ui() { return ui_; }
  TFormMain& panel() { return *panel_; }
  // Runs the message loop until the panel is closed.
  void Run();

 private:
  // OLE starts once the stub has painted (the shell's icons, menus and drops).
  std::optional<OleSession> ole_;
  Win32Ui ui_{"Tessaro"};
  RegistryKeyTree registry_;
  Win32ShellPlatform shell_;
  Win32LangSource langSource_;
  Win32AnsiCodec codec_;
  Win32LinkPathProbe paths_;
  Win32FolderLister folders_;
  Win32NameCollation collation_;
  StripPlatform stripPlatform_{paths_, folders_, collation_};
  HWND panelWindow_ = nullptr;
  Win32ClipboardDesktop clipboard_{[this] { return panelWindow_; }};
  Win32NoteFiles noteFiles_;
  std::unique_ptr<TFormMain> panel_;
};

}  // namespace tessaro
