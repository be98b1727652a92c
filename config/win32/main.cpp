// config.exe: builds the Win32 backends, creates the configuration window
// and runs the message loop until it is closed ("/about" shows only the
// about box).

#include <windows.h>

#include <cstdlib>
#include <cwchar>
#include <optional>

#include "common/base/win32/ansi_codec.h"
#include "common/base/win32/program_dir.h"
#include "common/lang/win32/win32_lang_source.h"
#include "common/shell/shell.h"
#include "common/shell/win32/ole_session.h"
#include "common/shell/win32/win32_shell_platform.h"
#include "common/store/win32/registry_key_tree.h"
#include "common/ui/win32/win32_ui.h"
#include "config/about/config_about.h"
#include "config/about/win32/win32_system_info.h"
#include "config/controls/win32/win32_file_search.h"
#include "config/controls/win32/win32_folder_browser.h"
#include "config/form_config.h"

namespace {

constexpr const char* kTitle = "Tessaro Configuration";

// Only the first argument counts, and only exactly "/about". The runtime's
// own split of the command line is used: splitting it with the shell's
// function would load the shell's library before the window shows.
bool AboutRequested() {
  return __argc > 1 && __wargv && std::wcscmp(__wargv[1], L"/about") == 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace tessaro;
  // OLE serves the folder browser and the shell's opening of files and web
  // pages. The window shows and paints first; the about box alone needs it
  // from the start.
  const bool aboutRequested = AboutRequested();
  std::optional<OleSession> ole;
  if (aboutRequested) ole.emplace();
  Win32Ui ui(kTitle);
  Win32ShellPlatform shellPlatform;
  Shell shell(shellPlatform, ui.dialogs(), kTitle);
  Win32LangSource langSource;
  Win32AnsiCodec codec;
  RegistryKeyTree registry;
  Win32SystemInfo system;
  Win32FolderBrowser folderBrowser;
  Win32FileSearch fileSearch;
  const auto windowOf = [](const Form& form) {
    return reinterpret_cast<ShellWindow>(Win32Ui::WindowOf(form));
  };
  AboutPlatform aboutPlatform{ui, shell, system, windowOf, RunningProgramFile()};
  // Lives as long as the window, so the width it grew to stays between calls.
  TAboutGRDBoxDlg about(aboutPlatform);
  SetUpConfigAboutBox(about);
  TFormConfig config(ConfigPlatform{
      .ui = ui,
      .registry = registry,
      .langSource = langSource,
      .codec = codec,
      .folderBrowser = folderBrowser,
      .fileSearch = fileSearch,
      .windowOf = windowOf,
      .programDir = RunningProgramDir(),
      .aboutRequested = aboutRequested,
      .pagesAfterShow = true,
      .showAbout =
          [&about](const std::string& productName, const std::string& version) {
            about.ProdName.Text = productName;
            about.Ver.Text = version;
            about.Execute();
          },
  });
  if (config.terminated()) return 0;
  config.form().set_visible(true);
  config.form().Repaint();
  // Handling the messages waiting now lets the painted window reach the
  // screen before OLE, which takes a while to start.
  ui.application().ProcessMessages();
  if (!ole) ole.emplace();
  ui.application().Run(config.form());
  return 0;
}
