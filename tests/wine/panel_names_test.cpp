// Names with "&" on the real GUI layer read back as they are shown: a folder
// menu and the submenu it opens hold captions that Windows draws as the
// names themselves, labels and flat buttons draw every "&" (no character is
// taken as an accelerator mark), and hints come from a tooltip control that
// keeps "&" as written.

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "common/base/win32/wide.h"
#include "common/ui/win32/win32_ui.h"
#include "panel/strips/folder_popup.h"
#include "panel/strips/win32/folder_collation.h"
#include "panel/strips/win32/folder_lister.h"
#include "tests/wine/menu_item_texts.h"
#include "tests/wine/printed_client.h"
#include "tests/wine/shell_temp_folder.h"
#include "tests/wine/ui_wait.h"

namespace tessaro {
namespace {

// What the open menus hold, read with the same calls a screen reader makes:
// each item's string as Windows draws it. Keys go to the menu one per tick.
std::set<std::wstring> shownItems;
std::deque<WPARAM> keysToType;

BOOL CALLBACK ReadOneMenu(HWND window, LPARAM) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (std::wstring(className) != L"#32768" || !IsWindowVisible(window)) return TRUE;
  for (const std::wstring& text :
       ItemTexts(reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)))) {
    if (text != L"-") shownItems.insert(text);
  }
  return TRUE;
}

void CALLBACK ReadMenusAndType(HWND, UINT, UINT_PTR, DWORD) {
  const HWND menu = FindWindowW(L"#32768", nullptr);
  if (!menu || !IsWindowVisible(menu) || keysToType.empty()) return;
  EnumThreadWindows(GetCurrentThreadId(), &ReadOneMenu, 0);
  PostMessageW(menu, WM_KEYDOWN, keysToType.front(), 0);
  keysToType.pop_front();
}

// The text Windows shows for a menu string: with "&" as the accelerator mark.
std::wstring ShownText(const std::wstring& menuString) {
  std::wstring shown;
  for (std::size_t i = 0; i < menuString.size(); ++i) {
    if (menuString[i] == L'&' && ++i == menuString.size()) break;
    shown += menuString[i];
  }
  return shown;
}

TEST(PanelNamesWineTest, FolderMenuAndItsSubmenuShowAmpersandsAsWritten) {
  ShellTempFolder folder;
  CreateDirectoryW(ToWide(folder.File("Fun & Games")).c_str(), nullptr);
  folder.Write("Fun & Games\\R&D notes.txt", "r");
  folder.Write("Tom & Jerry.txt", "t");
  Win32FolderLister lister;
  Win32NameCollation collation;
  const std::string root = folder.Path() + "\\";
  FolderPopup popup("A&&B", root, FolderTree::Read(root, lister, collation), FolderMenuLook{},
                    [](MenuItem&) {});
  Win32Ui ui{"Tessaro"};
  shownItems.clear();
  // Down to the own entry, Down past the separator to the subfolder, Right
  // into its submenu, then read and close both.
  keysToType = {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE};
  const UINT_PTR timer = SetTimer(nullptr, 0, 80, &ReadMenusAndType);
  ui.ShowPopupMenu(popup.menu(), {100, 100});
  KillTimer(nullptr, timer);
  std::set<std::wstring> shown;
  for (const std::wstring& item : shownItems) shown.insert(ShownText(item));
  EXPECT_EQ(shown, (std::set<std::wstring>{L"A&&B", L"Fun & Games", L"Tom & Jerry.txt", L"R&D notes.txt"}));
}

// A control drawn into a bitmap: the columns from the first to the last
// holding a pixel other than the top-left one (the background).
int InkWidth(HWND window) {
  const PrintedClient printed(window);
  const COLORREF background = printed.Pixel(0, 0);
  int first = printed.width();
  int last = -1;
  for (int x = 0; x < printed.width(); ++x) {
    for (int y = 0; y < printed.height(); ++y) {
      if (printed.Pixel(x, y) == background) continue;
      first = std::min(first, x);
      last = x;
      break;
    }
  }
  return last < first ? 0 : last - first + 1;
}

// Twelve "&" take their full width: an accelerator reading would draw six
// (each "&&" as one), about 40 pixels less.
constexpr const char* kAmpersands = "W&&&&&&&&&&&&W";

TEST(PanelNamesWineTest, LabelsAndFlatButtonsDrawEveryAmpersand) {
  Win32Ui ui{"Tessaro"};
  const auto form =
      ui.CreateForm({.caption = "Tessaro", .left = 0, .top = 0, .width = 400, .height = 80, .visible = true});
  const auto label = ui.Create<Label>(*form, [](Label& made) {
    made.SetBounds(10, 10, 0, 0);
    made.set_caption(kAmpersands);
  });
  const auto button = ui.CreateFlatButton(*form, [](FlatButton& made) {
    made.SetBounds(10, 40, 300, 24);
    made.set_flat(true);
    made.set_caption(kAmpersands);
  });
  const int labelText = label->TextWidth(kAmpersands);
  const int buttonText = button->glyph().canvas().TextWidth(kAmpersands);
  EXPECT_GT(labelText, 60);
  EXPECT_NEAR(InkWidth(Win32Ui::WindowOf(*label)), labelText, 4);
  EXPECT_NEAR(InkWidth(Win32Ui::WindowOf(*button)), buttonText, 4);
}

// A link's hint (its path) goes to the form's tooltip control, which draws
// its texts without reading "&" as a mark.
TEST(PanelNamesWineTest, HintsKeepTheirAmpersands) {
  Win32Ui ui{"Tessaro"};
  const auto form = ui.CreateForm(
      {.caption = "Tessaro", .left = 0, .top = 600, .width = 300, .height = 40, .visible = true});
  const auto button = ui.CreateFlatButton(*form, [](FlatButton& made) {
    made.SetBounds(10, 2, 80, 18);
    made.set_hint("C:\\Tom & Jerry\\R&D.exe");
    made.set_show_hint(true);
  });
  const HWND formWindow = Win32Ui::WindowOf(*form);
  HWND tooltip = nullptr;
  PumpUntil(
      [&] {
        tooltip = FindWindowW(TOOLTIPS_CLASSW, nullptr);
        return tooltip && GetWindow(tooltip, GW_OWNER) == formWindow;
      },
      5000);
  ASSERT_NE(tooltip, nullptr);
  EXPECT_NE(GetWindowLongW(tooltip, GWL_STYLE) & TTS_NOPREFIX, 0);
  wchar_t text[128] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = formWindow;
  tool.uId = reinterpret_cast<UINT_PTR>(Win32Ui::WindowOf(*button));
  tool.lpszText = text;
  SendMessageW(tooltip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&tool));
  EXPECT_STREQ(text, L"C:\\Tom & Jerry\\R&D.exe");
}

}  // namespace
}  // namespace tessaro
