// config.exe: sets up its language pack and reads the store as the
// configuration program does at start; "/about" shows the about box first.

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cwchar>

#include "common/base/win32/ansi_codec.h"
#include "common/base/win32/program_dir.h"
#include "common/lang/lang.h"
#include "common/lang/win32/win32_lang_registry.h"
#include "common/shell/shell.h"
#include "common/shell/win32/ole_session.h"
#include "common/shell/win32/win32_shell_platform.h"
#include "common/store/settings_operations.h"
#include "common/store/win32/registry_key_tree.h"
#include "common/ui/win32/win32_ui.h"
#include "config/about/config_about.h"
#include "config/about/win32/win32_system_info.h"

namespace {

constexpr const char* kTitle = "Tessaro Configuration";

// Only the first argument counts, and only as exactly "/about".
bool AboutRequested() {
  int count = 0;
  LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
  const bool about = args && count > 1 && std::wcscmp(args[1], L"/about") == 0;
  LocalFree(args);
  return about;
}

void ShowAboutBox(tessaro::Win32Ui& ui, tessaro::Shell& shell) {
  using namespace tessaro;
  Win32SystemInfo system;
  AboutPlatform platform{
      ui, shell, system,
      [](const Form& form) { return reinterpret_cast<ShellWindow>(Win32Ui::WindowOf(form)); },
      RunningProgramFile()};
  TAboutGRDBoxDlg about(platform);
  SetUpConfigAboutBox(about);
  about.Execute();
}

void LoadStore(tessaro::KeyTree& registry) {
  tessaro::PanelSettings settings = tessaro::ConfigDefaults();
  tessaro::StoredLists lists;
  tessaro::LoadSettings(registry, settings);
  tessaro::WriteNeedRefresh(registry, false);
  tessaro::LoadConfigLists(registry, lists);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace tessaro;
  OleSession ole;
  Win32Ui ui(kTitle);
  Win32ShellPlatform shellPlatform;
  Shell shell(shellPlatform, ui.dialogs(), kTitle);
  Win32LangRegistry langRegistry;
  Win32AnsiCodec codec;
  TLang lang(langRegistry, codec);
  lang.SetRootKey(THKEY::lgHKCU);
  lang.SetIniKey("Software\\Orvenset\\Tessaro\\LangConfig");
  lang.SetProgramDir(RunningProgramDir());
  lang.SetDefaultLangFile("cf_eng.lng");
  lang.SetDefaultLangName("English");
  lang.SetAsIniFile(false);
  lang.SetSection1("Interface");
  lang.SetSection2("Messages");
  lang.SetProgramName(kTitle);
  if (lang.LoadLanguage() != TLang::kLoaded) {
    ui.dialogs().MessageBox("Error in language pack", kTitle, BoxIcon::Information, BoxButtons::Ok);
  }
  // The store is read either way, which resets NeedRefresh.
  if (AboutRequested()) ui.guard().Run([&ui, &shell] { ShowAboutBox(ui, shell); });
  RegistryKeyTree registry;
  ui.guard().Run([&registry] { LoadStore(registry); });
  return 0;
}
