#include "panel/strips/folder_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/strips/menu_caption.h"
#include "tests/doubles/folder_fs_lister.h"
#include "tests/doubles/folder_plain_collation.h"
#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/ui_bitmap.h"

namespace tessaro {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> Captions(const MenuItem& menu) {
  std::vector<std::string> captions;
  for (std::size_t i = 0; i < menu.count(); ++i) captions.push_back(menu.item(i).caption());
  return captions;
}

TEST(FolderEntryCaptionTest, ShortcutsLoseTheirExtension) {
  const struct {
    const char* name;
    const char* caption;
  } cases[] = {
      {"Word.lnk", "Word"},
      {"notes.LNK", "notes"},
      {"a.lnk.lnk", "a.lnk"},
      {"setup.exe", "setup.exe"},
      {"Paint.Lnk", "Paint"},
      {"old.lnkx", "old"},
      {"lnk", "lnk"},
      {"shortcut.ln", "shortcut.ln"},
      {"folder.lnk.txt", "folder.lnk.txt"},
      {"noext", "noext"},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderEntryCaption(c.name), c.caption) << c.name;
}

TEST(NameCaptionTest, EveryAmpersandIsDoubled) {
  const struct {
    const char* name;
    const char* caption;
  } cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"&", "&&"},
      {"Tom & Jerry", "Tom && Jerry"},
      {"&&x&", "&&&&x&&"},
      {"C:\\R&D\\", "C:\\R&&D\\"},
      {"\xC3\xA4&\xC3\xB6", "\xC3\xA4&&\xC3\xB6"},  // UTF-8 around it stays whole
  };
  for (const auto& c : cases) EXPECT_EQ(NameCaption(c.name), c.caption) << c.name;
}

class FolderPopupTest : public ::testing::Test {
 protected:
  std::unique_ptr<FolderPopup> Build(const std::string& path) {
    return std::make_unique<FolderPopup>("Docs", path, FolderTree::Read(path, lister, collation), look,
                                         [this](MenuItem& item) { opened.push_back(item.hint()); });
  }

  FolderTempTree dir;
  FolderFsLister lister;
  FolderPlainCollation collation;
  HeadlessBitmap folder1{13, 13, 0x00FFFF};
  HeadlessBitmap folder{13, 13, 0x0000FF};
  FolderMenuLook look{&folder1, &folder};
  std::vector<std::string> opened;
};

TEST_F(FolderPopupTest, OwnEntryAndSeparatorThenFoldersThenFiles) {
  dir.File("b.txt");
  dir.File("A.doc");
  dir.File("Word.lnk");
  dir.Folder("zeta");
  dir.Folder("Alpha");
  const auto folderMenu = Build(dir.Root());
  MenuItem& menu = folderMenu->menu();
  EXPECT_THAT(Captions(menu), ElementsAre("Docs", "-", "Alpha", "zeta", "A.doc", "b.txt", "Word"));

  const std::string root = dir.Root();
  const struct {
    std::size_t position;
    std::string hint;
    const Bitmap* bitmap;
    bool clickable;
    bool submenu;
  } expected[] = {
      {0, root, &folder1, true, false},
      {2, root + "Alpha", &folder, false, true},
      {3, root + "zeta", &folder, false, true},
      {4, root + "A.doc", nullptr, true, false},
      {6, root + "Word.lnk", nullptr, true, false},
  };
  for (const auto& e : expected) {
    const MenuItem& item = menu.item(e.position);
    EXPECT_EQ(item.hint(), e.hint) << e.position;
    EXPECT_EQ(item.bitmap(), e.bitmap) << e.position;
    EXPECT_EQ(item.has_on_click(), e.clickable) << e.position;
    EXPECT_EQ(item.HasSubmenu(), e.submenu) << e.position;
    EXPECT_TRUE(item.enabled()) << e.position;
  }
  EXPECT_TRUE(menu.item(1).IsSeparator());

  menu.item(0).Click();
  menu.item(6).Click();
  EXPECT_THAT(opened, ElementsAre(root, root + "Word.lnk"));
}

TEST_F(FolderPopupTest, SubmenusAreMadeWhenFirstOpenedFromTheModelAlone) {
  dir.File("Sub/inner.txt");
  dir.File("Sub/Link.lnk");
  dir.Folder("Sub/Deeper");
  const auto folderMenu = Build(dir.Root());
  const std::size_t reads = lister.listed.size();
  dir.Remove("Sub");  // later openings must not need the disk

  MenuItem& sub = folderMenu->menu().item(2);
  ASSERT_EQ(sub.caption(), "Sub");
  EXPECT_EQ(sub.count(), 0u);
  sub.EnsureFilled();
  EXPECT_THAT(Captions(sub), ElementsAre("Sub", "-", "Deeper", "inner.txt", "Link"));
  const std::string path = dir.Root() + "Sub";
  EXPECT_EQ(sub.item(0).hint(), path);
  EXPECT_EQ(sub.item(0).bitmap(), &folder1);
  EXPECT_TRUE(sub.item(0).has_on_click());
  EXPECT_EQ(sub.item(2).hint(), path + "\\Deeper");
  EXPECT_EQ(sub.item(2).bitmap(), &folder);
  EXPECT_FALSE(sub.item(2).has_on_click());
  EXPECT_EQ(sub.item(4).hint(), path + "\\Link.lnk");
  EXPECT_EQ(sub.item(4).bitmap(), nullptr);

  MenuItem& deeper = sub.item(2);
  deeper.EnsureFilled();
  EXPECT_THAT(Captions(deeper), ElementsAre("Deeper", "-"));
  EXPECT_EQ(deeper.item(0).hint(), path + "\\Deeper");

  sub.EnsureFilled();  // a second opening adds nothing
  EXPECT_EQ(sub.count(), 5u);
  EXPECT_EQ(lister.listed.size(), reads);

  deeper.item(0).Click();
  EXPECT_THAT(opened, ElementsAre(path + "\\Deeper"));
}

// Names show every "&" as written: captions double it for the menu, hints
// keep the names themselves, down into submenus.
TEST_F(FolderPopupTest, AmpersandsInNamesShowAsWritten) {
  dir.File("Tom & Jerry.txt");
  dir.File("R&D.lnk");
  dir.File("A&&B/inner & more.txt");
  auto folderMenu = std::make_unique<FolderPopup>("Fun & Games", dir.Root(),
                                                  FolderTree::Read(dir.Root(), lister, collation), look,
                                                  [this](MenuItem& item) { opened.push_back(item.hint()); });
  MenuItem& menu = folderMenu->menu();
  EXPECT_THAT(Captions(menu), ElementsAre("Fun && Games", "-", "A&&&&B", "R&&D", "Tom && Jerry.txt"));
  EXPECT_EQ(menu.item(3).hint(), dir.Root() + "R&D.lnk");
  EXPECT_EQ(menu.item(4).hint(), dir.Root() + "Tom & Jerry.txt");
  MenuItem& sub = menu.item(2);
  sub.EnsureFilled();
  EXPECT_THAT(Captions(sub), ElementsAre("A&&&&B", "-", "inner && more.txt"));
  EXPECT_EQ(sub.item(0).hint(), dir.Root() + "A&&B");
  sub.item(2).Click();
  EXPECT_THAT(opened, ElementsAre(dir.Root() + "A&&B\\inner & more.txt"));
}

TEST_F(FolderPopupTest, HundredEntriesMakeFourColumnsWithBars) {
  // 100 entries at the top (a folder and 99 files) and 100 files in the folder.
  const auto number = [](int i) { return std::string(i < 10 ? "0" : "") + std::to_string(i); };
  for (int i = 0; i < 99; ++i) dir.File("file" + number(i));
  for (int i = 0; i < 100; ++i) dir.File("Big/n" + number(i));
  const auto folderMenu = Build(dir.Root());

  // Columns hold positions 0-31, 32-64, 65-97 and 98-101.
  const auto barPositions = [](const MenuItem& menu) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < menu.count(); ++i) {
      if (menu.item(i).menu_break() == MenuBreak::BarColumn)
        positions.push_back(i);
      else
        EXPECT_EQ(menu.item(i).menu_break(), MenuBreak::None) << i;
    }
    return positions;
  };
  MenuItem& menu = folderMenu->menu();
  EXPECT_EQ(menu.count(), 102u);
  EXPECT_THAT(barPositions(menu), ElementsAre(32u, 65u, 98u));

  // A submenu counts its own two leading items the same way.
  MenuItem& big = menu.item(2);
  big.EnsureFilled();
  EXPECT_EQ(big.count(), 102u);
  EXPECT_THAT(barPositions(big), ElementsAre(32u, 65u, 98u));
}

TEST_F(FolderPopupTest, UnreadableFolderShowsItsOwnEntryOnly) {
  const auto folderMenu = Build(dir.Root() + "gone\\");
  EXPECT_THAT(Captions(folderMenu->menu()), ElementsAre("Docs", "-"));
  EXPECT_EQ(folderMenu->menu().item(0).hint(), dir.Root() + "gone\\");
  EXPECT_TRUE(folderMenu->menu().item(0).enabled());
}

TEST_F(FolderPopupTest, FolderWithoutPathShowsAGreyedEntryAndReadsNothing) {
  FolderPopup menu("Recent", "", FolderTree(), look,
                   [this](MenuItem& item) { opened.push_back(item.hint()); });
  EXPECT_THAT(Captions(menu.menu()), ElementsAre("Recent", "-"));
  EXPECT_FALSE(menu.menu().item(0).enabled());
  EXPECT_EQ(menu.menu().item(0).hint(), "");
  EXPECT_EQ(menu.menu().item(0).bitmap(), &folder1);
  EXPECT_TRUE(lister.listed.empty());
}

}  // namespace
}  // namespace tessaro
