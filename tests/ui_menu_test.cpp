#include <gtest/gtest.h>

#include <memory>

#include "common/base/error.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

TEST(MenuItemTest, TreeKnowsParentsAndPositions) {
  MenuItem menu;
  MenuItem& first = menu.Add("Folder");
  MenuItem& separator = menu.Add("-");
  MenuItem& sub = menu.Add("Sub");
  MenuItem& inner = sub.Add("Inner");
  EXPECT_EQ(menu.count(), 3u);
  EXPECT_EQ(first.index(), 0u);
  EXPECT_EQ(sub.index(), 2u);
  EXPECT_EQ(inner.parent(), &sub);
  EXPECT_EQ(inner.index(), 0u);
  EXPECT_TRUE(separator.IsSeparator());
  EXPECT_FALSE(first.IsSeparator());
  EXPECT_TRUE(sub.HasSubmenu());
  EXPECT_FALSE(first.HasSubmenu());
  menu.Clear();
  EXPECT_EQ(menu.count(), 0u);
}

TEST(MenuItemTest, RadioItemsUncheckTheirGroupOnly) {
  MenuItem menu;
  MenuItem* items[4];
  for (int i = 0; i < 4; ++i) {
    items[i] = &menu.Add("f" + std::to_string(i));
    items[i]->set_radio_item(i < 3);
    items[i]->set_group_index(i == 2 ? 2 : 1);
    items[i]->set_checked(true);
  }
  // 0 and 1 share group 1 (1 checked last), 2 is alone in group 2, 3 is a
  // plain check item.
  EXPECT_FALSE(items[0]->checked());
  EXPECT_TRUE(items[1]->checked());
  EXPECT_TRUE(items[2]->checked());
  EXPECT_TRUE(items[3]->checked());
  items[0]->set_checked(true);
  EXPECT_FALSE(items[1]->checked());
  items[0]->set_checked(false);
  EXPECT_FALSE(items[0]->checked());
}

TEST(MenuItemTest, FirstOpenFillsOnce) {
  MenuItem menu;
  MenuItem& folder = menu.Add("Docs");
  int fills = 0;
  folder.set_on_first_open([&](MenuItem& item) {
    ++fills;
    item.Add("a.txt");
  });
  EXPECT_TRUE(folder.HasSubmenu());
  EXPECT_EQ(folder.count(), 0u);
  folder.EnsureFilled();
  folder.EnsureFilled();
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(folder.count(), 1u);
  MenuItem& empty = menu.Add("Empty");
  empty.set_on_first_open([](MenuItem&) {});
  empty.EnsureFilled();
  EXPECT_FALSE(empty.HasSubmenu());
}

TEST(MenuItemTest, ClickHandlerMayDestroyTheMenu) {
  auto menu = std::make_unique<MenuItem>();
  MenuItem& item = menu->Add("Delete");
  item.set_tag(4);
  int tag = -1;
  item.set_on_click([&](MenuItem& clicked) {
    tag = clicked.tag();
    menu.reset();
  });
  item.Click();
  EXPECT_EQ(tag, 4);
  EXPECT_EQ(menu, nullptr);
}

TEST(HeadlessPopupTest, RecordsAndRunsTheChosenItemThroughTheGuard) {
  HeadlessUi ui;
  MenuItem menu;
  menu.Add("Refresh").set_on_click([](MenuItem&) { throw TessaroError("Cannot write"); });
  ui.ShowPopupMenu(menu, {3, 4});
  EXPECT_TRUE(ui.dialogs_.boxes.empty());  // dismissed: nothing chosen
  ui.choose_popup_item = [](MenuItem& shown) { return &shown.item(0); };
  ui.ShowPopupMenu(menu, {5, 6});
  ASSERT_EQ(ui.popups.size(), 2u);
  EXPECT_EQ(ui.popups[1].menu, &menu);
  EXPECT_EQ(ui.popups[1].point, (Point{5, 6}));
  ASSERT_EQ(ui.dialogs_.boxes.size(), 1u);
  EXPECT_EQ(ui.dialogs_.boxes[0].text, "Cannot write");
}

}  // namespace
}  // namespace tessaro
