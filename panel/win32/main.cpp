// tessaro.exe: builds the Win32 backends, creates the panel window and runs
// the message loop until the panel is closed.

#include <windows.h>

#include "common/base/win32/ansi_codec.h"
#include "common/base/win32/program_dir.h"
#include "common/lang/win32/win32_lang_registry.h"
#include "common/shell/win32/ole_session.h"
#include "common/shell/win32/win32_shell_platform.h"
#include "common/store/win32/registry_key_tree.h"
#include "common/ui/win32/win32_ui.h"
#include "panel/clipboard/win32/win32_clipboard_desktop.h"
#include "panel/clipboard/win32/win32_note_files.h"
#include "panel/components/win32/win32_tray_icon.h"
#include "panel/form_main.h"
#include "panel/strip_set.h"
#include "panel/strips/win32/folder_collation.h"
#include "panel/strips/win32/folder_lister.h"
#include "panel/strips/win32/link_path_probe_win32.h"

namespace {

tessaro::ShellWindow NativeWindow(const tessaro::Form& form) {
  return reinterpret_cast<tessaro::ShellWindow>(tessaro::Win32Ui::WindowOf(form));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace tessaro;
  OleSession ole;
  Win32Ui ui("Tessaro");
  RegistryKeyTree registry;
  Win32ShellPlatform shell;
  Win32LangRegistry langRegistry;
  Win32AnsiCodec codec;
  Win32LinkPathProbe paths;
  Win32FolderLister folders;
  Win32NameCollation collation;
  const StripPlatform stripPlatform{paths, folders, collation};
  HWND panelWindow = nullptr;
  Win32ClipboardDesktop clipboard([&panelWindow] { return panelWindow; });
  Win32NoteFiles noteFiles;

  TFormMain panel(PanelPlatform{
      .ui = ui,
      .registry = registry,
      .shell = shell,
      .langRegistry = langRegistry,
      .codec = codec,
      .programDir = RunningProgramDir(),
      .makeStrips =
          [&stripPlatform](const StripContext& context) { return MakeStripSet(context, stripPlatform); },
      .windowOf = NativeWindow,
      .applicationWindow = reinterpret_cast<ShellWindow>(ui.app_window()),
      .clipboard = clipboard,
      .noteFiles = noteFiles,
      .makeTrayPeer =
          [](TTrayIcon& tray, const Form& form) {
            return std::make_unique<Win32TrayIconPeer>(tray, Win32Ui::WindowOf(form));
          },
  });
  panelWindow = Win32Ui::WindowOf(panel.form());
  ui.application().Run(panel.form());
  return 0;
}
