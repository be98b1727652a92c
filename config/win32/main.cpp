// config.exe: sets up its language pack and reads the store as the
// configuration program does at start ("/about" shows the about message).

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cwchar>

#include "common/base/win32/ansi_codec.h"
#include "common/base/win32/program_dir.h"
#include "common/lang/lang.h"
#include "common/lang/win32/win32_lang_registry.h"
#include "common/store/settings_operations.h"
#include "common/store/win32/registry_key_tree.h"
#include "common/ui/win32/win32_ui.h"

namespace {

constexpr const char* kTitle = "Tessaro Configuration";

bool AboutRequested() {
  int count = 0;
  LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
  const bool about = args && count > 1 && std::wcscmp(args[1], L"/about") == 0;
  LocalFree(args);
  return about;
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
  Win32Ui ui(kTitle);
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
  if (AboutRequested()) {
    ui.dialogs().MessageBox("Tessaro " TESSARO_VERSION, kTitle, BoxIcon::Information, BoxButtons::Ok);
    return 0;
  }
  RegistryKeyTree registry;
  ui.guard().Run([&registry] { LoadStore(registry); });
  return 0;
}
