// The real panel with the German pack of the dist folder chosen in the
// registry: a right click on its surface shows the popup menu, and the native
// menu and its Help submenu carry the German captions, umlauts included.
// Another process cannot read a menu under Wine, so the panel runs here.

#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include "common/store/settings_operations.h"
#include "common/store/win32/registry_key_tree.h"
#include "panel/win32/panel_program.h"
#include "tests/wine/menu_item_texts.h"
#include "tests/wine/scratch_user_key.h"

namespace tessaro {
namespace {

constexpr int kHelpPosition = 4;

// The pack's full name: the dist folder as Wine's drive Z: shows it.
std::wstring DistPack(const char* file) {
  std::wstring path = L"Z:";
  for (const char* c = TESSARO_DIST_DIR "/"; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  for (const char* c = file; *c; ++c) path += static_cast<wchar_t>(*c);
  return path;
}

void SetText(HKEY key, const wchar_t* name, const std::wstring& text) {
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

// Runs on a thread timer inside the menu's own message loop: reads the top
// level, walks down to Help and opens it, reads it once it is filled, closes
// (after about six seconds at the latest).
struct MenuReader {
  int ticks = 0;
  HMENU top = nullptr;
  std::vector<std::wstring> topTexts, helpTexts;
  std::deque<WPARAM> keys;
};
MenuReader reader;

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR, DWORD) {
  if (++reader.ticks > 100) {
    EndMenu();
    return;
  }
  if (!reader.top) {
    const HWND window = FindWindowW(L"#32768", nullptr);
    if (!window || !IsWindowVisible(window)) return;
    reader.top = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    reader.topTexts = ItemTexts(reader.top);
    reader.keys.assign(kHelpPosition + 1, VK_DOWN);
    reader.keys.push_back(VK_RIGHT);
    return;
  }
  if (!reader.keys.empty()) {
    const HWND window = FindWindowW(L"#32768", nullptr);
    if (window) PostMessageW(window, WM_KEYDOWN, reader.keys.front(), 0);
    reader.keys.pop_front();
    return;
  }
  const HMENU help = GetSubMenu(reader.top, kHelpPosition);
  if (GetMenuItemCount(help) <= 0) return;
  reader.helpTexts = ItemTexts(help);
  EndMenu();
}

TEST(PanelGermanMenuWineTest, PopupMenuShowsTheGermanCaptions) {
  const std::wstring pack = DistPack("ts_deu.lng");
  // Without the pack the panel would stop at its error box.
  ASSERT_NE(GetFileAttributesW(pack.c_str()), INVALID_FILE_ATTRIBUTES)
      << "ts_deu.lng is not in the dist folder";

  const ScratchUserKey store(L"Software\\Orvenset\\Tessaro");
  RegistryKeyTree registry;
  PanelSettings settings = PanelDefaults();
  settings.ShowPanelOnMouseMove = false;
  settings.AutoHidePanel = false;
  for (bool* folder :
       {&settings.Start_menu, &settings.Desktop_menu, &settings.Favorites_menu, &settings.Personal_menu,
        &settings.Recent_menu, &settings.Templates_menu, &settings.Disk_A_menu, &settings.Disk_B_menu}) {
    *folder = false;
  }
  SaveAll(registry, settings, StoredLists{}, false, "C:\\");
  HKEY raw = nullptr;
  ASSERT_EQ(RegCreateKeyExW(store.get(), L"Languages", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &raw, nullptr),
            ERROR_SUCCESS);
  const KeyHandle languages(raw);
  SetText(languages.get(), nullptr, L"Deutsch");
  SetText(languages.get(), L"Deutsch", pack);

  PanelProgram program;
  program.ui().application().ProcessMessages();
  reader = MenuReader{};
  const UINT_PTR timer = SetTimer(nullptr, 0, 60, &ReadOpenMenu);
  SendMessageW(Win32Ui::WindowOf(program.panel().form()), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
  KillTimer(nullptr, timer);

  const std::vector<std::wstring> top = {L"Immer im Vordergrund",
                                         L"Automatisch ausblenden",
                                         L"Aktualisieren",
                                         L"Einstellungen...",
                                         L"Hilfe",
                                         L"-",
                                         L"Tessaro beenden"};
  const std::vector<std::wstring> help = {L"\u00DCber Tessaro", L"Hilfethemen", L"Website..."};
  EXPECT_EQ(reader.topTexts, top);
  EXPECT_EQ(reader.helpTexts, help);
}

}  // namespace
}  // namespace tessaro
