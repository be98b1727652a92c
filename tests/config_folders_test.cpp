// The Folders page of the configuration window: its filling, the commands on
// the folder buttons with their answers and the refresh flag, and what Apply
// writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/store/settings_operations.h"
#include "tests/doubles/config_world.h"

namespace tessaro {
namespace {

// Two stored folder buttons.
void StoreTwoFolders(MemoryKeyTree& t) {
  t.SetText("Dirs", "NumDirs", "2");
  t.SetText("Dirs", "Nam1", "Work");
  t.SetText("Dirs", "Dir1", "C:\\Work");
  t.SetText("Dirs", "Nam2", "Music");
  t.SetText("Dirs", "Dir2", "D:\\Music");
}

std::vector<ListEntry> StoredFolders(MemoryKeyTree& tree) {
  StoredLists lists;
  LoadConfigLists(tree, lists);
  return lists.folders;
}

TEST(ConfigFolders, FillsFlagsOperationAndRows) {
  ConfigWorld world;
  StoreTwoFolders(world.tree);
  world.tree.SetText("Dirs", "Disk_A_menu", "0");
  world.tree.SetText("Dirs", "Recent_menu", "0");
  world.tree.SetText("Dirs", "ShellFolder", "Open");  // only exactly "open" checks open
  FoldersPage& page = *world.Start().folders;
  EXPECT_FALSE(page.CheckBox8->checked());
  EXPECT_TRUE(page.CheckBox7->checked());
  EXPECT_FALSE(page.CheckBox5->checked());
  EXPECT_TRUE(page.CheckBox6->checked());
  EXPECT_EQ(page.RadioButOpenExplore->item_index(), 1);
  EXPECT_EQ(page.LBFolders->items(), (std::vector<std::string>{"Work \t C:\\Work", "Music \t D:\\Music"}));
  EXPECT_EQ(page.LBFolders->TabPercentages(), "50");
  EXPECT_GT(page.LBFolders->scroll_width(), 2);
  EXPECT_EQ(page.FolderPaths, (std::vector<std::string>{"C:\\Work", "D:\\Music"}));
  EXPECT_EQ(page.FolderNames, (std::vector<std::string>{"Work", "Music"}));
}

TEST(ConfigFolders, AddAppendsTheButtonAndApplyStoresItLast) {
  ConfigWorld world;
  StoreTwoFolders(world.tree);
  TFormConfig& config = world.Start();
  FoldersPage& page = *config.folders;
  world.folderBrowser.choice = "E:\\Photos";
  const std::string name(40, 'n');
  world.ui.dialogs_.input_answers.push_back(name);
  page.SpeedButAddDirClick();
  ASSERT_EQ(world.folderBrowser.requests.size(), 1u);
  EXPECT_EQ(world.folderBrowser.requests[0].owner, ShellWindow{0x1234});
  EXPECT_EQ(world.folderBrowser.window.selected, std::vector<std::string>{"C:\\"});
  ASSERT_EQ(world.ui.dialogs_.inputs.size(), 1u);
  EXPECT_EQ(world.ui.dialogs_.inputs[0].title, "Tessaro Configuration");
  EXPECT_EQ(world.ui.dialogs_.inputs[0].prompt, "Enter a name for the new folder button:");
  EXPECT_EQ(world.ui.dialogs_.inputs[0].preset, "");
  EXPECT_EQ(page.LBFolders->items().back(), name + " \t E:\\Photos");
  config.SpeedButApplyClick();
  EXPECT_EQ(world.tree.Text("Dirs", "NumDirs"), "3");
  EXPECT_EQ(world.tree.Text("Dirs", "Nam3"), name);
  EXPECT_EQ(world.tree.Text("Dirs", "Dir3"), "E:\\Photos");
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "1");
}

TEST(ConfigFolders, NameCancelledKeepsTheChosenDirectoryForTheNextAdd) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  FoldersPage& page = *config.folders;
  world.folderBrowser.choice = "E:\\Photos";
  world.ui.dialogs_.input_answers.push_back(std::nullopt);
  page.SpeedButAddDirClick();
  EXPECT_TRUE(page.LBFolders->items().empty());
  world.folderBrowser.choice = std::nullopt;  // the next chooser is cancelled: no name asked
  page.SpeedButAddDirClick();
  EXPECT_EQ(world.folderBrowser.window.selected, std::vector<std::string>{"E:\\Photos"});
  EXPECT_EQ(world.ui.dialogs_.inputs.size(), 1u);
  config.SpeedButApplyClick();
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "0");
  EXPECT_EQ(world.tree.Text("Dirs", "NumDirs"), "0");
}

TEST(ConfigFolders, DeleteAsksAndChoosesTheNextRow) {
  ConfigWorld world;
  StoreTwoFolders(world.tree);
  TFormConfig& config = world.Start();
  FoldersPage& page = *config.folders;
  page.SpeedButDelDirClick();  // nothing chosen: nothing asked
  EXPECT_TRUE(world.ui.dialogs_.boxes.empty());

  page.LBFolders->set_item_index(0);
  world.ui.dialogs_.box_answers.push_back(BoxAnswer::No);
  page.SpeedButDelDirClick();
  ASSERT_EQ(world.ui.dialogs_.boxes.size(), 1u);
  EXPECT_EQ(world.ui.dialogs_.boxes[0].text, "Delete Work \t C:\\Work?");
  EXPECT_EQ(world.ui.dialogs_.boxes[0].icon, BoxIcon::Question);
  EXPECT_EQ(world.ui.dialogs_.boxes[0].buttons, BoxButtons::YesNo);
  EXPECT_EQ(page.FolderNames.size(), 2u);
  EXPECT_FALSE(config.state().needRefresh);

  world.ui.dialogs_.box_answers.push_back(BoxAnswer::Yes);
  page.SpeedButDelDirClick();
  EXPECT_EQ(page.FolderNames, std::vector<std::string>{"Music"});
  EXPECT_EQ(page.LBFolders->item_index(), 0);
  world.ui.dialogs_.box_answers.push_back(BoxAnswer::Yes);
  page.SpeedButDelDirClick();
  EXPECT_TRUE(page.LBFolders->items().empty());
  EXPECT_EQ(page.LBFolders->item_index(), -1);
  config.SpeedButApplyClick();
  EXPECT_TRUE(StoredFolders(world.tree).empty());
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "1");
}

TEST(ConfigFolders, RenameKeepsTheDirectoryAndTheWholeName) {
  ConfigWorld world;
  StoreTwoFolders(world.tree);
  TFormConfig& config = world.Start();
  FoldersPage& page = *config.folders;
  page.LBFolders->set_item_index(1);
  world.ui.dialogs_.input_answers.push_back("");  // empty: nothing changes
  page.SBRenameDirClick();
  EXPECT_EQ(world.ui.dialogs_.inputs[0].prompt, "Enter the new name");
  EXPECT_EQ(world.ui.dialogs_.inputs[0].preset, "Music");
  EXPECT_FALSE(config.state().needRefresh);
  const std::string name(300, 'x');
  world.ui.dialogs_.input_answers.push_back(name);
  page.SBRenameDirClick();
  EXPECT_EQ(page.LBFolders->items()[1], name + " \t D:\\Music");
  config.SpeedButApplyClick();
  EXPECT_EQ(world.tree.Text("Dirs", "Nam2"), name);
  EXPECT_EQ(world.tree.Text("Dirs", "Dir2"), "D:\\Music");
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "1");
}

// The move buttons: the rows and both lists move together, the choice
// follows, and the flag is set even when nothing moved.
TEST(ConfigFolders, MoveRulesAtTheEndsAndWithoutAChoice) {
  const struct {
    const char* name;
    int chosen;
    bool up;
    std::vector<std::string> names;
    int chosenAfter;
  } cases[] = {
      {"down from the first", 0, false, {"Music", "Work"}, 1},
      {"up from the second", 1, true, {"Music", "Work"}, 0},
      {"up on the first", 0, true, {"Work", "Music"}, 0},
      {"down on the last", 1, false, {"Work", "Music"}, 1},
      {"down with none chosen", -1, false, {"Work", "Music"}, 0},
      {"up with none chosen", -1, true, {"Work", "Music"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigWorld world;
    StoreTwoFolders(world.tree);
    TFormConfig& config = world.Start();
    FoldersPage& page = *config.folders;
    page.LBFolders->set_item_index(c.chosen);
    (c.up ? page.SButUp : page.SButDown)->RaiseClick();
    EXPECT_EQ(page.FolderNames, c.names);
    EXPECT_EQ(page.LBFolders->item_index(), c.chosenAfter);
    config.SpeedButApplyClick();
    EXPECT_EQ(world.tree.Text("Dirs", "Nam1"), c.names[0]);
    EXPECT_EQ(world.tree.Text("Dirs", "Dir1"), c.names[0] == "Work" ? "C:\\Work" : "D:\\Music");
    EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "1");
  }
}

TEST(ConfigFolders, ShellFolderBoxesAndOperationReachTheStore) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  FoldersPage& page = *config.folders;
  page.RadioButOpenExplore->set_item_index(1);
  config.SpeedButApplyClick();
  EXPECT_EQ(world.tree.Text("Dirs", "ShellFolder"), "explore");
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "0");  // the operation alone needs no rebuild
  page.CheckBox8->set_checked(false);
  page.CheckBox6->set_checked(false);
  config.SpeedButApplyClick();
  EXPECT_EQ(world.tree.Text("Dirs", "Disk_A_menu"), "0");
  EXPECT_EQ(world.tree.Text("Dirs", "Templates_menu"), "0");
  EXPECT_EQ(world.tree.Text("Dirs", "Start_menu"), "1");
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "1");
}

TEST(ConfigFolders, InsertAndDeleteKeysRunTheCommands) {
  ConfigWorld world;
  StoreTwoFolders(world.tree);
  FoldersPage& page = *world.Start().folders;
  page.LBFolders->set_item_index(0);
  page.LBFolders->RaiseKeyUp(kKeyDelete, kCtrlKey);
  page.LBFolders->RaiseKeyUp(kKeyInsert, kShiftKey);
  EXPECT_TRUE(world.ui.dialogs_.boxes.empty());
  EXPECT_TRUE(world.folderBrowser.requests.empty());
  world.ui.dialogs_.box_answers.push_back(BoxAnswer::Yes);
  page.LBFolders->RaiseKeyUp(kKeyDelete, 0);
  EXPECT_EQ(page.FolderNames, std::vector<std::string>{"Music"});
  world.folderBrowser.choice = std::nullopt;
  page.LBFolders->RaiseKeyUp(kKeyInsert, 0);
  EXPECT_EQ(world.folderBrowser.requests.size(), 1u);
}

// Text outside any code page goes through unchanged: the lists hold UTF-8.
TEST(ConfigFolders, NamesAndPathsOutsideTheCodePageSurviveApply) {
  ConfigWorld world;
  world.tree.SetText("Dirs", "NumDirs", "1");
  world.tree.SetText("Dirs", "Nam1", "Документы");
  world.tree.SetText("Dirs", "Dir1", "C:\\文書");
  TFormConfig& config = world.Start();
  world.folderBrowser.choice = "D:\\Фото, \"old\" ";
  world.ui.dialogs_.input_answers.push_back("写真");
  config.folders->SpeedButAddDirClick();
  config.SpeedButApplyClick();
  EXPECT_EQ(StoredFolders(world.tree),
            (std::vector<ListEntry>{{"Документы", "C:\\文書"}, {"写真", "D:\\Фото, \"old\" "}}));
}

// The folder list holds at most 65,535 buttons: one short of that it takes
// one more; full, it asks nothing, says so and keeps what it holds.
TEST(ConfigFolders, AddingStopsAtTheListLimit) {
  const struct {
    int stored;
    bool full;
    const char* lastName;
  } cases[] = {{65534, false, "Photos"}, {65535, true, "Work"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ConfigWorld world;
    world.tree.SetText("Dirs", "NumDirs", std::to_string(c.stored));  // the one folder repeats
    world.tree.SetText("Dirs", "Nam1", "Work");
    world.tree.SetText("Dirs", "Dir1", "C:\\Work");
    TFormConfig& config = world.Start();
    world.folderBrowser.choice = "E:\\Photos";
    if (!c.full) world.ui.dialogs_.input_answers.push_back("Photos");
    config.folders->SpeedButAddDirClick();
    EXPECT_EQ(world.folderBrowser.requests.size(), c.full ? 0u : 1u);
    ASSERT_EQ(world.ui.dialogs_.boxes.size(), c.full ? 1u : 0u);
    if (c.full) {
      const ScriptedDialogs::Box& box = world.ui.dialogs_.boxes[0];
      EXPECT_EQ(box.text, "This list is full: it holds at most 65,535 entries");
      EXPECT_EQ(box.title, "Tessaro Configuration");
      EXPECT_EQ(box.icon, BoxIcon::Warning);
    }
    EXPECT_EQ(config.folders->LBFolders->items().size(), 65535u);
    PanelSettings settings;
    StoredLists applied;  // what Apply writes
    config.folders->CopyTo(settings, applied);
    ASSERT_EQ(applied.folders.size(), 65535u);
    EXPECT_EQ(applied.folders.back().name, c.lastName);
    EXPECT_EQ(config.state().needRefresh, !c.full);
  }
}

}  // namespace
}  // namespace tessaro
