#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "panel/strips/menu_but_list.h"
#include "tests/doubles/folder_fs_lister.h"
#include "tests/doubles/folder_plain_collation.h"
#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/memory_key_tree.h"
#include "tests/doubles/strips_world.h"

namespace tessaro {
namespace {

using ::testing::ElementsAre;

class FolderStripTest : public ::testing::Test {
 protected:
  // The strip loads the "Folder" picture when it is made.
  static StripsWorld& WithFolderPicture(StripsWorld& world) {
    world.ui.resources["Folder"] = {13, 13};
    return world;
  }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(f.host.log.begin(), f.host.log.end(), call));
  }

  void NoShellFolders() {
    PanelSettings& s = f.settings;
    s.Disk_A_menu = s.Disk_B_menu = s.Start_menu = s.Desktop_menu = false;
    s.Favorites_menu = s.Personal_menu = s.Recent_menu = s.Templates_menu = false;
  }

  std::vector<TMenuBut*> Nodes() const {
    std::vector<TMenuBut*> nodes;
    for (TFlatBut* node = strip.First(); node; node = node->Next())
      nodes.push_back(static_cast<TMenuBut*>(node));
    return nodes;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (TMenuBut* node : Nodes()) captions.push_back(node->Button->caption());
    return captions;
  }
  // A left click on the button at position i.
  void Click(std::size_t i) { Nodes().at(i)->Button->MouseUp(MouseButton::Left, 0, 3, 4); }

  StripsWorld f;
  MemoryKeyTree registry{kShellFoldersKey};
  FolderFsLister lister;
  FolderPlainCollation collation;
  TMenuButList strip{WithFolderPicture(f).env, registry, lister, collation};
  FolderTempTree dir;
};

TEST_F(FolderStripTest, ShellFoldersComeFirstWithFixedCaptionsThenUserFolders) {
  registry.SetText("", "Start Menu", "C:\\Menu");
  registry.SetText("", "Desktop", "C:\\Desk\\");
  registry.SetText("", "Favorites", std::string(300, 'f'));
  registry.SetNonText("", "Personal");
  registry.SetText("", "Templates", "C:\\Tpl");
  f.settings.Recent_menu = false;
  strip.Names = {"Work", "Music"};
  strip.Paths = {"D:\\Work", "E:\\"};
  strip.AddShellFolders();

  EXPECT_THAT(strip.ShellNames,
              ElementsAre("A:", "B:", "Start Menu", "Desktop", "Favorites", "Personal", "Templates"));
  EXPECT_THAT(strip.ShellDirs,
              ElementsAre("A:\\", "B:\\", "C:\\Menu", "C:\\Desk\\", std::string(255, 'f'), "", "C:\\Tpl"));
  EXPECT_THAT(Captions(), ElementsAre("A:", "B:", "Start Menu", "Desktop", "Favorites", "Personal",
                                      "Templates", "Work", "Music"));
  const std::vector<TMenuBut*> nodes = Nodes();
  const struct {
    std::string path;
    bool shell;
  } expected[] = {{"A:\\", true},
                  {"B:\\", true},
                  {"C:\\Menu\\", true},
                  {"C:\\Desk\\", true},
                  {std::string(255, 'f'), true},
                  {"", true},  // Personal is not a text value: no folder
                  {"C:\\Tpl\\", true},
                  {"D:\\Work\\", false},
                  {"E:\\", false}};
  ASSERT_EQ(nodes.size(), std::size(expected));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i]->Path, expected[i].path) << i;
    EXPECT_EQ(nodes[i]->Button->hint(), expected[i].path) << i;
    EXPECT_EQ(nodes[i]->IsShellFolder, expected[i].shell) << i;
    EXPECT_EQ(nodes[i]->OffersContextMenu(), !expected[i].shell) << i;
    EXPECT_EQ(nodes[i]->Index, static_cast<int>(i));
    EXPECT_EQ(nodes[i]->Button->tag(), static_cast<int>(i));
    EXPECT_FALSE(nodes[i]->MenuBuilt);
  }
  EXPECT_FALSE(registry.IsOpen());

  strip.Clear();
  EXPECT_EQ(strip.First(), nullptr);
  EXPECT_TRUE(strip.ShellNames.empty());
  EXPECT_TRUE(strip.ShellDirs.empty());
  EXPECT_TRUE(strip.Names.empty());
}

TEST_F(FolderStripTest, MissingShellFoldersKeyIsCreatedAndGivesEmptyFolders) {
  MemoryKeyTree fresh{kShellFoldersKey};
  TMenuButList own{f.env, fresh, lister, collation};
  f.settings.Disk_A_menu = f.settings.Disk_B_menu = false;
  own.AddShellFolders();
  EXPECT_TRUE(fresh.HasSection(""));
  EXPECT_THAT(own.ShellDirs, ElementsAre("", "", "", "", "", ""));

  // A registry that cannot be opened at all gives the same.
  MemoryKeyTree broken{kShellFoldersKey};
  broken.FailOpening();
  TMenuButList other{f.env, broken, lister, collation};
  other.AddShellFolders();
  EXPECT_THAT(other.ShellDirs, ElementsAre("", "", "", "", "", ""));
  EXPECT_FALSE(broken.HasSection(""));
}

TEST_F(FolderStripTest, ButtonsAreSizedAndPlacedInARow) {
  NoShellFolders();
  strip.Names = {"ab", "abcdefgh", "abcd"};
  strip.Paths = {"C:\\1", "C:\\2", "C:\\3"};
  f.metrics.LinkAreaLeft = 90;
  f.settings.MenuFont.Size = 8;
  f.settings.MenuFont.Bold = false;

  struct Expect {
    int left, width;
  };
  const auto check = [&](const std::vector<Expect>& expected, int height) {
    const std::vector<TMenuBut*> nodes = Nodes();
    ASSERT_EQ(nodes.size(), expected.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const FlatButton& b = *nodes[i]->Button;
      EXPECT_EQ(b.left(), expected[i].left) << i;
      EXPECT_EQ(b.width(), expected[i].width) << i;
      EXPECT_EQ(b.top(), 1) << i;
      EXPECT_EQ(b.height(), height) << i;
    }
    EXPECT_EQ(f.metrics.MenuButHeight, height);
  };

  // Fixed: every button MenuButWidth wide, 3 pixels apart. 8-point text is
  // 13 pixels high in the headless canvas.
  f.metrics.MenuButWidth = 50;
  strip.AddShellFolders();
  check({{90, 50}, {143, 50}, {196, 50}}, 15);

  // By caption: 6 pixels a character at 8 points, plus 6.
  f.metrics.FixedMenuButWidth = false;
  f.metrics.MaxMenuButWidth = 0;
  strip.LayoutFolderButtons();
  check({{90, 18}, {111, 54}, {168, 30}}, 15);
  EXPECT_EQ(f.metrics.MaxMenuButWidth, 54);
  EXPECT_EQ(f.metrics.MenuButWidth, 30);  // the last button's

  // A bigger font is measured again: 12 points is 8 pixels a character, 18 high.
  f.settings.MenuFont.Size = 12;
  f.metrics.LinkAreaLeft = 10;
  strip.LayoutFolderButtons();
  check({{10, 22}, {35, 70}, {108, 38}}, 20);
  EXPECT_EQ(Nodes()[0]->Button->font().size, 12);
}

// The widest width so far is kept in 96-DPI pixels: it becomes the stored
// MenuButWidth when the store has none.
TEST_F(FolderStripTest, At144DpiGapsAreScaledAndTheWidestWidthIsKeptUnscaled) {
  NoShellFolders();
  strip.Names = {"ab", "abcdefgh"};
  strip.Paths = {"C:\\1", "C:\\2"};
  f.metrics.Scale = DpiScale(144);
  f.metrics.LinkAreaLeft = 90;
  f.metrics.FixedMenuButWidth = false;
  f.metrics.MaxMenuButWidth = 0;
  f.settings.MenuFont.Size = 8;
  f.settings.MenuFont.Bold = false;
  strip.AddShellFolders();
  const std::vector<TMenuBut*> nodes = Nodes();
  ASSERT_EQ(nodes.size(), 2u);
  const Rect expected[] = {{90, 2, 111, 18}, {116, 2, 173, 18}};  // text + 9 wide, 5 apart, 13 + 3 high
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const FlatButton& b = *nodes[i]->Button;
    EXPECT_EQ((Rect{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()}), expected[i]) << i;
  }
  EXPECT_EQ(f.metrics.MaxMenuButWidth, 38);  // 57 at 144 DPI
}

// A rebuild for another DPI takes the folder picture anew (the resource
// comes at the size for the screen's DPI); one for the same DPI keeps it.
TEST_F(FolderStripTest, ARebuildForAnotherDpiTakesTheFolderPictureAnew) {
  dir.File("Sub/two.txt");
  NoShellFolders();
  const auto folderPictureWidth = [&] {
    strip.Names = {"Docs"};
    strip.Paths = {dir.Root()};
    strip.AddShellFolders();
    Click(0);
    const int width = Nodes()[0]->FolderMenu->menu().item(2).bitmap()->Width();
    strip.Clear();
    return width;
  };
  EXPECT_EQ(folderPictureWidth(), 13);
  f.ui.resources["Folder"] = {20, 20};
  strip.Clear();
  EXPECT_EQ(folderPictureWidth(), 13);
  f.metrics.Scale = DpiScale(144);
  strip.Clear();
  EXPECT_EQ(folderPictureWidth(), 20);
}

TEST_F(FolderStripTest, ClickBuildsTheMenuOnceAndPopsItUpAtTheCursor) {
  dir.File("one.txt");
  dir.File("Sub/two.txt");
  NoShellFolders();
  strip.Names = {"Docs"};
  strip.Paths = {dir.Root()};
  strip.AddShellFolders();
  f.ui.screen_.cursor = {300, 745};

  Click(0);
  TMenuBut& node = *Nodes()[0];
  ASSERT_TRUE(node.MenuBuilt);
  ASSERT_EQ(f.ui.popups.size(), 1u);
  EXPECT_EQ(f.ui.popups[0].menu, &node.FolderMenu->menu());
  EXPECT_EQ(f.ui.popups[0].point, (Point{300, 745}));
  EXPECT_EQ(f.metrics.FolderClickPoint, (Point{300, 745}));
  MenuItem& menu = node.FolderMenu->menu();
  ASSERT_EQ(menu.count(), 4u);
  EXPECT_EQ(menu.item(0).caption(), "Docs");
  EXPECT_EQ(menu.item(0).hint(), dir.Root());
  EXPECT_EQ(menu.item(0).bitmap(), f.env.Folder1);
  ASSERT_NE(menu.item(2).bitmap(), nullptr);  // the "Folder" resource
  EXPECT_EQ(menu.item(2).bitmap()->Width(), 13);
  EXPECT_EQ(menu.item(3).caption(), "one.txt");

  // The next click shows the same menu without reading the folder again,
  // even though it has changed meanwhile.
  const std::size_t reads = lister.listed.size();
  dir.File("new.txt");
  f.ui.screen_.cursor = {400, 745};
  Click(0);
  ASSERT_EQ(f.ui.popups.size(), 2u);
  EXPECT_EQ(f.ui.popups[1].menu, &menu);
  EXPECT_EQ(f.ui.popups[1].point, (Point{400, 745}));
  EXPECT_EQ(menu.count(), 4u);
  EXPECT_EQ(lister.listed.size(), reads);
}

// Shown entries below the menu's two header rows.
std::vector<std::string> ShownEntries(const MenuItem& menu) {
  std::vector<std::string> captions;
  for (std::size_t i = 2; i < menu.count(); ++i) captions.push_back(menu.item(i).caption());
  return captions;
}

// Once started, the background read of every folder but the floppy drives'
// serves the first click, unless the folder changed after its read began.
TEST_F(FolderStripTest, BackgroundReadsServeTheFirstClickWhileTheFolderIsUnchanged) {
  FolderTempTree floppy, other;
  lister.drives["A:\\"] = floppy.path().string();
  floppy.File("disk.txt");
  dir.File("one.txt");
  other.File("old.txt");
  NoShellFolders();
  f.settings.Disk_A_menu = true;
  strip.Names = {"Docs", "Other"};
  strip.Paths = {dir.Root(), other.Root()};
  strip.AddShellFolders();
  strip.PreReadFolders();
  const auto listedOnce = [&](const std::string& folder) {
    for (int i = 0; i < 1000; ++i) {
      const auto listed = lister.Listed();
      if (std::count(listed.begin(), listed.end(), folder) == 1) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  };
  ASSERT_TRUE(listedOnce(dir.Root()));
  ASSERT_TRUE(listedOnce(other.Root()));
  other.File("new.txt");  // after its read began

  Click(1);  // "Docs": the background read, not a second one
  EXPECT_THAT(ShownEntries(*f.ui.popups.back().menu), ElementsAre("one.txt"));
  Click(2);  // "Other" changed: read again at the click
  EXPECT_THAT(ShownEntries(*f.ui.popups.back().menu), ElementsAre("new.txt", "old.txt"));
  const auto listed = lister.Listed();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), dir.Root()), 1);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), other.Root()), 2);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "A:\\"), 0) << "floppy drives are read at clicks only";
  Click(0);
  EXPECT_THAT(ShownEntries(*f.ui.popups.back().menu), ElementsAre("disk.txt"));
}

// A rebuild drops the reads in progress and starts none: the first clicks
// after it read at once. A click before a folder's read has begun reads it at
// once too, and two buttons on one folder share one background read.
TEST_F(FolderStripTest, ClearEndsBackgroundReadsAndLaterClicksReadAtOnce) {
  for (int i = 0; i < 200; ++i) dir.File("Sub" + std::to_string(i) + "/f.txt");
  NoShellFolders();
  FolderTempTree small;
  small.File("s.txt");
  const auto listed = [&](const std::string& folder) {
    const auto all = lister.Listed();
    return std::count(all.begin(), all.end(), folder);
  };
  strip.Names = {"Big", "Small", "Big again"};
  strip.Paths = {dir.Root(), small.Root(), dir.Root()};
  strip.AddShellFolders();
  strip.PreReadFolders();
  Click(1);
  EXPECT_THAT(ShownEntries(*f.ui.popups.back().menu), ElementsAre("s.txt"));
  strip.Clear();  // does not wait for the rest of the big tree
  EXPECT_EQ(strip.First(), nullptr);
  EXPECT_LE(listed(dir.Root()), 1) << "one read for both buttons on the big folder";

  strip.Names = {"Big", "Small", "Big again"};
  strip.Paths = {dir.Root(), small.Root(), dir.Root()};
  strip.AddShellFolders();
  strip.PreReadFolders();
  const auto smallReads = listed(small.Root());
  Click(1);
  EXPECT_EQ(listed(small.Root()), smallReads + 1) << "read at the click";
  EXPECT_THAT(ShownEntries(*f.ui.popups.back().menu), ElementsAre("s.txt"));
}

TEST_F(FolderStripTest, FloppyMenusAreReadAtEveryClickOthersOnce) {
  FolderTempTree floppy;
  lister.drives["A:\\"] = floppy.path().string();
  floppy.File("disk1.txt");
  NoShellFolders();
  f.settings.Disk_A_menu = f.settings.Desktop_menu = true;
  registry.SetText("", "Desktop", dir.Root());
  dir.File("desk1.txt");
  strip.AddShellFolders();
  ASSERT_THAT(Captions(), ElementsAre("A:", "Desktop"));

  const auto shownCaptions = [&] {
    std::vector<std::string> captions;
    const MenuItem& menu = *f.ui.popups.back().menu;
    for (std::size_t i = 2; i < menu.count(); ++i) captions.push_back(menu.item(i).caption());
    return captions;
  };
  Click(0);
  EXPECT_THAT(shownCaptions(), ElementsAre("disk1.txt"));
  Click(1);
  EXPECT_THAT(shownCaptions(), ElementsAre("desk1.txt"));

  floppy.Remove("disk1.txt");
  floppy.File("disk2.txt");
  dir.File("desk2.txt");
  Click(0);
  EXPECT_THAT(shownCaptions(), ElementsAre("disk2.txt"));
  Click(1);
  EXPECT_THAT(shownCaptions(), ElementsAre("desk1.txt"));
  EXPECT_EQ(std::count(lister.listed.begin(), lister.listed.end(), "A:\\"), 2);
}

TEST_F(FolderStripTest, ShellFolderWithoutRegistryValueReadsNothingAndOpensNothing) {
  NoShellFolders();
  f.settings.Recent_menu = true;  // no "Recent" value in the key
  strip.AddShellFolders();
  TMenuBut& node = *Nodes()[0];
  EXPECT_EQ(node.Path, "");
  EXPECT_EQ(node.Button->hint(), "");

  f.ui.choose_popup_item = [](MenuItem& menu) { return &menu.item(0); };
  Click(0);
  ASSERT_EQ(f.ui.popups.size(), 1u);
  const MenuItem& menu = *f.ui.popups[0].menu;
  ASSERT_EQ(menu.count(), 2u);
  EXPECT_EQ(menu.item(0).caption(), "Recent");
  EXPECT_FALSE(menu.item(0).enabled());
  EXPECT_TRUE(lister.listed.empty());
  EXPECT_TRUE(f.platform.opens.empty());
}

TEST_F(FolderStripTest, ChosenEntriesOpenWithTheirVerbs) {
  dir.File("Sub/inner.txt");
  dir.File("top.txt");
  NoShellFolders();
  f.settings.ShellFolder = "explore";
  strip.Names = {"Docs"};
  strip.Paths = {dir.Root()};
  strip.AddShellFolders();

  const struct {
    std::function<MenuItem*(MenuItem&)> choose;
    std::string verb, file;
  } cases[] = {
      {[](MenuItem& m) { return &m.item(0); }, "explore", "\"" + dir.Root() + "\""},
      {[](MenuItem& m) { return &m.item(3); }, "open", "\"" + dir.Root() + "top.txt\""},
      {[](MenuItem& m) {
         m.item(2).EnsureFilled();
         return &m.item(2).item(0);
       },
       "explore", "\"" + dir.Root() + "Sub\""},
      {[](MenuItem& m) { return &m.item(2).item(2); }, "open", "\"" + dir.Root() + "Sub\\inner.txt\""},
  };
  for (const auto& c : cases) {
    f.platform.opens.clear();
    f.ui.choose_popup_item = c.choose;
    Click(0);
    ASSERT_EQ(f.platform.opens.size(), 1u) << c.file;
    EXPECT_EQ(f.platform.opens[0].verb, c.verb);
    EXPECT_EQ(f.platform.opens[0].file, c.file);
  }
  EXPECT_EQ(Count("show"), 4);
}

TEST_F(FolderStripTest, DeletingAUserFolderRemovesItsListEntryAndButton) {
  const struct {
    bool shellFolders;
    int deletedTag;
    std::vector<std::string> names;
    std::vector<std::string> captions;
  } cases[] = {
      {false, 0, {"Two", "Three"}, {"Two", "Three"}},
      // A: and B: come first: the user folder "Two" is list entry 1, tag 3.
      {true, 3, {"One", "Three"}, {"A:", "B:", "One", "Three"}},
  };
  for (const auto& c : cases) {
    strip.Clear();
    NoShellFolders();
    f.settings.Disk_A_menu = f.settings.Disk_B_menu = c.shellFolders;
    f.metrics.MenuButWidth = 40;
    strip.Names = {"One", "Two", "Three"};
    strip.Paths = {"C:\\1", "C:\\2", "C:\\3"};
    strip.AddShellFolders();
    const int saves = Count("save");
    const int firstLeft = Nodes()[c.deletedTag]->Button->left();

    MenuItem item("Delete");
    item.set_tag(c.deletedTag);
    strip.DeleteClick(item);

    EXPECT_EQ(strip.Names, c.names);
    EXPECT_THAT(Captions(), ::testing::ElementsAreArray(c.captions));
    EXPECT_EQ(Nodes()[c.deletedTag]->Button->left(), firstLeft);
    EXPECT_EQ(Nodes()[c.deletedTag]->Button->tag(), c.deletedTag);
    EXPECT_EQ(Count("save"), saves + 1);
  }

  MenuItem negative("Delete");
  negative.set_tag(-1);
  const int saves = Count("save");
  strip.DeleteClick(negative);
  EXPECT_EQ(Count("save"), saves);
}

TEST_F(FolderStripTest, OnlyUserFoldersHaveAContextMenu) {
  NoShellFolders();
  f.settings.Disk_A_menu = true;
  strip.Names = {"Work"};
  strip.Paths = {"D:\\Work"};
  strip.AddShellFolders();

  for (const MouseButton mouse : {MouseButton::Right, MouseButton::Middle}) {
    Nodes()[0]->Button->MouseUp(mouse, 0, 2, 2);
    EXPECT_TRUE(f.ui.popups.empty());
    EXPECT_EQ(Nodes()[0]->ContextMenu, nullptr);
  }
  Nodes()[1]->Button->MouseUp(MouseButton::Right, 0, 2, 2);
  ASSERT_EQ(f.ui.popups.size(), 1u);
  ASSERT_EQ(f.ui.popups[0].menu->count(), 4u);
  EXPECT_EQ(f.ui.popups[0].menu->item(0).caption(), "D:\\Work\\");
}

}  // namespace
}  // namespace tessaro
