#include "panel/strips/folder_item_open.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "tests/doubles/strips_world.h"

namespace tessaro {
namespace {

class FolderItemOpenTest : public ::testing::Test {
 protected:
  FolderItemOpenTest() {
    // A menu with its own entry, a separator, a file and a folder whose
    // submenu has its own entry.
    menu.Add("Docs").set_hint("C:\\Docs\\");
    menu.Add("-");
    menu.Add("a b.txt").set_hint("C:\\Docs\\a b.txt");
    MenuItem& sub = menu.Add("Sub");
    sub.set_hint("C:\\Docs\\Sub");
    sub.Add("Sub").set_hint("C:\\Docs\\Sub");
    f.settings.ShellFolder = "explore";
  }

  int Shows() const { return static_cast<int>(std::count(f.host.log.begin(), f.host.log.end(), "show")); }

  StripsWorld f;
  MenuItem menu;
};

TEST_F(FolderItemOpenTest, OwnEntriesUseTheShellFolderVerbAndFilesOpen) {
  const struct {
    MenuItem* item;
    const char* verb;
    const char* file;
  } cases[] = {
      {&menu.item(0), "explore", "\"C:\\Docs\\\""},
      {&menu.item(2), "open", "\"C:\\Docs\\a b.txt\""},
      {&menu.item(3).item(0), "explore", "\"C:\\Docs\\Sub\""},
  };
  int shows = 0;
  for (const auto& c : cases) {
    f.platform.opens.clear();
    OpenFolderMenuItem(*c.item, f.env);
    ASSERT_EQ(f.platform.opens.size(), 1u) << c.file;
    EXPECT_EQ(f.platform.opens[0].verb, c.verb);
    EXPECT_EQ(f.platform.opens[0].file, c.file);
    EXPECT_EQ(f.platform.opens[0].owner, 77u);
    EXPECT_EQ(Shows(), ++shows);
  }
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
}

TEST_F(FolderItemOpenTest, FailureAddsMessageTwoForFoldersAndOneForFiles) {
  f.platform.openResult = 2;  // file not found
  const struct {
    MenuItem* item;
    const char* message;
  } cases[] = {
      {&menu.item(0), "Cannot open folder C:\\Docs\\"},
      {&menu.item(2), "Cannot open C:\\Docs\\a b.txt"},
  };
  for (const auto& c : cases) {
    f.ui.dialogs_.boxes.clear();
    OpenFolderMenuItem(*c.item, f.env);
    // The shell's own box first, then ours.
    ASSERT_EQ(f.ui.dialogs_.boxes.size(), 2u) << c.message;
    EXPECT_EQ(f.ui.dialogs_.boxes[1].text, c.message);
    EXPECT_EQ(f.ui.dialogs_.boxes[1].title, "Tessaro");
  }
  EXPECT_EQ(Shows(), 2);
}

// The shell's error box lets messages run; a rebuild among them frees the
// menu, and a close ends the command before our own box.
TEST_F(FolderItemOpenTest, EntryFreedOrPanelClosedWhileTheShellRuns) {
  f.platform.openResult = 2;  // file not found
  auto owned = std::make_unique<MenuItem>();
  owned->Add("Docs").set_hint("C:\\Docs\\");
  f.platform.on_open = [&owned] { owned.reset(); };
  OpenFolderMenuItem(owned->item(0), f.env);
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 2u);
  EXPECT_EQ(f.ui.dialogs_.boxes[1].text, "Cannot open folder C:\\Docs\\");
  EXPECT_EQ(Shows(), 1);

  f.ui.dialogs_.boxes.clear();
  f.platform.on_open = [this] { f.host.form->Close(); };
  OpenFolderMenuItem(menu.item(2), f.env);
  EXPECT_EQ(f.ui.dialogs_.boxes.size(), 1u);  // the shell's own box only
  EXPECT_EQ(Shows(), 1);
}

TEST_F(FolderItemOpenTest, ItemWithoutHintDoesNothing) {
  MenuItem& bare = menu.Add("Recent");
  OpenFolderMenuItem(bare, f.env);
  EXPECT_TRUE(f.platform.opens.empty());
  EXPECT_EQ(Shows(), 0);
}

}  // namespace
}  // namespace tessaro
