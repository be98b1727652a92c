// Popup menus on Win32: only the levels that open become native menus, the
// chosen item's handler runs after the menu has closed, and no native menu
// outlives the showing.

#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <string>

#include "common/ui/win32/popup_menu.h"
#include "common/ui/win32/win32_ui.h"

namespace tessaro {
namespace {

// Keys typed into the open menu, one per tick of a thread timer (thread
// timers keep firing inside the menu's own message loop).
std::deque<WPARAM> pendingKeys;

void CALLBACK TypeNextKey(HWND, UINT, UINT_PTR, DWORD) {
  const HWND menu = FindWindowW(L"#32768", nullptr);
  if (!menu || !IsWindowVisible(menu) || pendingKeys.empty()) return;
  PostMessageW(menu, WM_KEYDOWN, pendingKeys.front(), 0);
  pendingKeys.pop_front();
}

class MenuWineTest : public ::testing::Test {
 protected:
  MenuWineTest() { timer_ = SetTimer(nullptr, 0, 60, &TypeNextKey); }
  ~MenuWineTest() override {
    KillTimer(nullptr, timer_);
    pendingKeys.clear();
  }

  Win32Ui ui{"Tessaro"};
  std::unique_ptr<Bitmap> picture = ui.CreateBitmap();

 private:
  UINT_PTR timer_ = 0;
};

TEST_F(MenuWineTest, SubmenusAreBuiltWhenTheyOpenAndTheHandlerRunsAfterwards) {
  picture->SetSize(13, 13);
  MenuItem menu;
  MenuItem& a = menu.Add("A");
  a.set_bitmap(picture.get());
  std::string chosen;
  bool menuOpenInHandler = true;
  MenuItem& a1 = a.Add("A1");
  a1.set_checked(true);
  a1.set_on_click([&](MenuItem& item) {
    chosen = item.caption();
    const HWND open = FindWindowW(L"#32768", nullptr);
    menuOpenInHandler = open && IsWindowVisible(open);
  });
  MenuItem& a2 = a.Add("A2");
  a2.Add("A2x").set_menu_break(MenuBreak::BarColumn);
  int bFills = 0;
  MenuItem& b = menu.Add("B");
  b.set_on_first_open([&](MenuItem& item) {
    ++bFills;
    item.Add("B1");
  });
  menu.Add("-");
  menu.Add("C").set_radio_item(true);

  const long filledBefore = NativeMenusFilled();
  const long menusBefore = MenuHandle::LiveCount();
  pendingKeys = {VK_DOWN, VK_RIGHT, VK_RETURN};
  ui.ShowPopupMenu(menu, {100, 100});
  EXPECT_EQ(chosen, "A1");
  EXPECT_FALSE(menuOpenInHandler);
  EXPECT_EQ(NativeMenusFilled() - filledBefore, 2);  // the top level and A
  EXPECT_EQ(bFills, 0);
  EXPECT_EQ(b.count(), 0u);
  EXPECT_EQ(MenuHandle::LiveCount(), menusBefore);
}

TEST_F(MenuWineTest, FirstOpenRunsOnceOverShowings) {
  MenuItem menu;
  int fills = 0;
  int clicks = 0;
  MenuItem& folder = menu.Add("Folder");
  folder.set_on_first_open([&](MenuItem& item) {
    ++fills;
    item.Add("file.txt").set_on_click([&](MenuItem&) { ++clicks; });
  });
  for (int showing = 0; showing < 2; ++showing) {
    pendingKeys = {VK_DOWN, VK_RIGHT, VK_RETURN};
    ui.ShowPopupMenu(menu, {50, 50});
  }
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(MenuWineTest, EscapeChoosesNothingAndHandlerMayDestroyTheMenu) {
  auto menu = std::make_unique<MenuItem>();
  int clicks = 0;
  menu->Add("Delete").set_on_click([&](MenuItem&) {
    ++clicks;
    menu.reset();
  });
  pendingKeys = {VK_ESCAPE};
  ui.ShowPopupMenu(*menu, {50, 50});
  EXPECT_EQ(clicks, 0);
  pendingKeys = {VK_DOWN, VK_RETURN};
  ui.ShowPopupMenu(*menu, {50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(menu, nullptr);
}

TEST_F(MenuWineTest, EmptyMenuIsNotShown) {
  MenuItem menu;
  // A menu that showed would take this key to close; with nothing shown it stays unused.
  pendingKeys = {VK_ESCAPE};
  ui.ShowPopupMenu(menu, {50, 50});
  EXPECT_EQ(pendingKeys.size(), 1u);
}

}  // namespace
}  // namespace tessaro
