// The Icons page of the configuration window: groups and fast links added,
// deleted, renamed, moved and dragged, the folder scan, the icon fields, the
// refresh flag per edit, and what Apply writes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/store/settings_operations.h"
#include "config/list_rows.h"
#include "tests/doubles/config_world.h"
#include "tests/doubles/folder_temp_tree.h"

namespace tessaro {
namespace {

// Groups "Tools" (two links), "Games" (one link) and "Empty".
void StoreThreeGroups(MemoryKeyTree& t) {
  t.SetText("Groups", "NumGroups", "3");
  t.SetText("Groups\\Group1", "Name", "Tools");
  t.SetText("Groups\\Group1", "Hint", "My tools");
  t.SetText("Groups\\Group1", "NumItems", "2");
  t.SetText("Groups\\Group1", "Nam1", "Editor");
  t.SetText("Groups\\Group1", "Item1", "C:\\edit.exe");
  t.SetText("Groups\\Group1", "Nam2", "Shell");
  t.SetText("Groups\\Group1", "Item2", "C:\\cmd.exe");
  t.SetText("Groups\\Group2", "Name", "Games");
  t.SetText("Groups\\Group2", "Hint", "Games");
  t.SetText("Groups\\Group2", "NumItems", "1");
  t.SetText("Groups\\Group2", "Nam1", "Chess");
  t.SetText("Groups\\Group2", "Item1", "D:\\chess.exe");
  t.SetText("Groups\\Group3", "Name", "Empty");
  t.SetText("Groups\\Group3", "Hint", "Empty");
  t.SetText("Groups\\Group3", "NumItems", "0");
}

std::vector<StoredGroup> StoredGroups(MemoryKeyTree& tree) {
  StoredLists lists;
  LoadConfigLists(tree, lists);
  return lists.groups;
}

std::vector<std::string> LinkNames(const IconsPage& page, int group) {
  return page.groups.Groups[static_cast<std::size_t>(group)].Names;
}

std::vector<std::string> BoxTexts(const ConfigWorld& world) {
  std::vector<std::string> texts;
  for (const auto& box : world.ui.dialogs_.boxes) texts.push_back(box.text);
  return texts;
}

struct IconsTest : ::testing::Test {
  IconsTest() {
    StoreThreeGroups(world.tree);
    config = &world.Start();
    page = config->icons.get();
  }
  ScriptedDialogs& dialogs() { return world.ui.dialogs_; }
  std::string Apply() {
    config->SpeedButApplyClick();
    return world.tree.Text("", "NeedRefresh").value_or("");
  }

  ConfigWorld world;
  TFormConfig* config = nullptr;
  IconsPage* page = nullptr;
};

TEST_F(IconsTest, FillsGroupsByHintAndShowsTheFirstGroupsLinks) {
  EXPECT_EQ(page->LBGroups->items(), (std::vector<std::string>{"My tools", "Games", "Empty"}));
  EXPECT_EQ(page->LBGroups->item_index(), 0);
  EXPECT_EQ(page->LBItems->items(),
            (std::vector<std::string>{"Editor \t C:\\edit.exe", "Shell \t C:\\cmd.exe"}));
  EXPECT_EQ(page->LBItems->TabPercentages(), "50");
  EXPECT_EQ(page->SEIcons->value(), 16);
  EXPECT_TRUE(page->ChBDelayIconCreate->checked());
  EXPECT_TRUE(page->SEDelayIconCreate->enabled());
  page->LBGroups->Chosen(1);
  EXPECT_EQ(page->LBItems->items(), std::vector<std::string>{"Chess \t D:\\chess.exe"});
  EXPECT_FALSE(config->state().needRefresh);
  // A group whose name and hint differ is written back unchanged.
  EXPECT_EQ(Apply(), "0");
  EXPECT_EQ(world.tree.Text("Groups\\Group1", "Name"), "Tools");
  EXPECT_EQ(world.tree.Text("Groups\\Group1", "Hint"), "My tools");
}

TEST_F(IconsTest, AddGroupKeepsUpTo255CharactersAndChoosesIt) {
  const std::string thirty(30, 'g');
  dialogs().input_answers.push_back(thirty);
  page->SBAddGroupClick();
  EXPECT_EQ(dialogs().inputs[0].prompt, "Enter a name for the new group:");
  EXPECT_EQ(dialogs().inputs[0].title, "Tessaro Configuration");
  EXPECT_EQ(page->LBGroups->items().back(), thirty);
  EXPECT_EQ(page->LBGroups->item_index(), 3);
  EXPECT_TRUE(page->LBItems->items().empty());
  dialogs().input_answers.push_back(std::string(300, 'h'));
  page->SBAddGroupClick();
  EXPECT_EQ(Apply(), "1");
  const std::vector<StoredGroup> groups = StoredGroups(world.tree);
  ASSERT_EQ(groups.size(), 5u);
  EXPECT_EQ(groups[3].name, thirty);
  EXPECT_EQ(groups[3].hint, thirty);
  EXPECT_EQ(groups[4].name, std::string(255, 'h'));
}

TEST_F(IconsTest, AddGroupCancelledOrEmptyChangesNothing) {
  dialogs().input_answers.push_back(std::nullopt);
  dialogs().input_answers.push_back("");
  page->SBAddGroupClick();
  page->SBAddGroupClick();
  EXPECT_EQ(page->groups.Count(), 3);
  EXPECT_EQ(Apply(), "0");
}

TEST_F(IconsTest, RenameGroupCutsToTenCharacters) {
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  dialogs().input_answers.push_back(thirty);
  page->SBRenameGroupClick();
  EXPECT_EQ(dialogs().inputs[0].prompt, "Enter the new name (up to 10 characters):");
  EXPECT_EQ(dialogs().inputs[0].preset, "My tools");
  EXPECT_EQ(page->LBGroups->items()[0], "abcdefghij");
  EXPECT_EQ(page->LBItems->items().size(), 2u);
  EXPECT_EQ(Apply(), "1");
  EXPECT_EQ(world.tree.Text("Groups\\Group1", "Name"), "abcdefghij");
  EXPECT_EQ(world.tree.Text("Groups\\Group1", "Hint"), "abcdefghij");
}

TEST_F(IconsTest, DeletingTheLastRowChoosesTheNewLastAndShowsItsLinks) {
  page->LBGroups->Chosen(2);
  dialogs().box_answers.push_back(BoxAnswer::No);
  page->SBDeleteGroupClick();
  EXPECT_EQ(dialogs().boxes[0].text, "Delete \"Empty\"?");
  EXPECT_EQ(page->groups.Count(), 3);
  dialogs().box_answers.push_back(BoxAnswer::Yes);
  page->SBDeleteGroupClick();
  EXPECT_EQ(page->LBGroups->items(), (std::vector<std::string>{"My tools", "Games"}));
  EXPECT_EQ(page->LBGroups->item_index(), 1);
  EXPECT_EQ(page->LBItems->items(), std::vector<std::string>{"Chess \t D:\\chess.exe"});
  EXPECT_EQ(Apply(), "1");
  EXPECT_EQ(StoredGroups(world.tree).size(), 2u);
}

TEST(ConfigIcons, TheLastGroupIsNotDeletedAndNothingIsAsked) {
  ConfigWorld world;
  world.tree.SetText("Groups", "NumGroups", "1");
  world.tree.SetText("Groups\\Group1", "Name", "Only");
  world.tree.SetText("Groups\\Group1", "Hint", "Only");
  TFormConfig& config = world.Start();
  config.icons->SBDeleteGroupClick();
  EXPECT_TRUE(world.ui.dialogs_.boxes.empty());
  EXPECT_EQ(config.icons->groups.Count(), 1);
}

TEST(ConfigIcons, WithoutGroupsTheLinkCommandsDoNothing) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  IconsPage& page = *config.icons;
  EXPECT_EQ(page.LBGroups->item_index(), -1);
  page.SBAddItemClick();
  page.SBDelItemClick();
  page.SBRenameItemClick();
  page.SBUpItem->RaiseClick();
  page.SBDownGroup->RaiseClick();
  page.SBRenameGroupClick();
  page.SBDeleteGroupClick();
  EXPECT_TRUE(world.ui.dialogs_.inputs.empty());
  EXPECT_TRUE(world.ui.dialogs_.boxes.empty());
  config.SpeedButApplyClick();
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "0");
}

TEST_F(IconsTest, MoveGroupRules) {
  page->SBUpGroup->RaiseClick();  // the top group up: nothing moves, yet the flag is set
  EXPECT_EQ(page->LBGroups->items()[0], "My tools");
  EXPECT_TRUE(config->state().needRefresh);
  page->SBDownGroup->RaiseClick();
  EXPECT_EQ(page->LBGroups->items(), (std::vector<std::string>{"Games", "My tools", "Empty"}));
  EXPECT_EQ(page->groups.Groups[1].Name, "Tools");
  EXPECT_EQ(page->LBGroups->item_index(), 1);
  EXPECT_EQ(page->LBItems->items().size(), 2u);  // still the moved group's links
  EXPECT_EQ(Apply(), "1");
  EXPECT_EQ(world.tree.Text("Groups\\Group1", "Name"), "Games");
  EXPECT_EQ(world.tree.Text("Groups\\Group2", "Item2"), "C:\\cmd.exe");
}

TEST(ConfigIcons, MovingGroupsWithNothingChosenLeavesTheFlag) {
  ConfigWorld world;
  StoreThreeGroups(world.tree);
  TFormConfig& config = world.Start();
  config.icons->LBGroups->set_item_index(-1);
  config.icons->SBUpGroup->RaiseClick();
  config.icons->SBDownGroup->RaiseClick();
  EXPECT_FALSE(config.state().needRefresh);
}

TEST_F(IconsTest, AddLinksNamesEachByItsFileInTheDialogsOrder) {
  dialogs().files_answers.push_back({});
  page->SBAddItemClick();
  EXPECT_FALSE(config->state().needRefresh);
  page->LBGroups->Chosen(2);
  dialogs().files_answers.push_back({"C:\\Windows\\notepad.exe", "C:\\b\\readme.txt", "C:\\a\\z.bat"});
  page->SBAddItemClick();
  EXPECT_EQ(LinkNames(*page, 2), (std::vector<std::string>{"notepad.exe", "readme.txt", "z.bat"}));
  EXPECT_EQ(page->LBItems->items()[0], "notepad.exe \t C:\\Windows\\notepad.exe");
  EXPECT_EQ(Apply(), "1");
  EXPECT_EQ(world.tree.Text("Groups\\Group3", "Item3"), "C:\\a\\z.bat");
}

// A path of more than 255 characters (counted as characters, not bytes)
// would be cut into a link to nothing: it is refused, named in one message.
TEST_F(IconsTest, AddLinksRefusesPathsTooLongForALink) {
  const std::string fits = "C:\\" + std::string(248, 'a') + ".exe";
  std::string fitsWide = "C:\\";
  for (int i = 0; i < 248; ++i) fitsWide += "\xC3\xA9";
  fitsWide += ".exe";
  const std::string tooLong = "C:\\" + std::string(249, 'b') + ".exe";
  const std::string muchTooLong = "C:\\" + std::string(252, 'c') + ".exe";
  page->LBGroups->Chosen(2);
  dialogs().files_answers.push_back({tooLong, fits, muchTooLong, fitsWide});
  page->SBAddItemClick();
  EXPECT_EQ(page->groups.Groups[2].Paths, (std::vector<std::string>{fits, fitsWide}));
  EXPECT_EQ(page->LBItems->items().size(), 2u);
  ASSERT_EQ(dialogs().boxes.size(), 1u);
  EXPECT_EQ(dialogs().boxes[0].text,
            "This path is longer than 255 characters, so no link can be made to it:\n" + tooLong + "\n" +
                muchTooLong);
  EXPECT_EQ(dialogs().boxes[0].icon, BoxIcon::Warning);
  EXPECT_EQ(Apply(), "1");
}

TEST_F(IconsTest, DeleteAndRenameLinks) {
  page->LBItems->set_item_index(0);
  dialogs().box_answers.push_back(BoxAnswer::Yes);
  page->SBDelItemClick();
  EXPECT_EQ(dialogs().boxes[0].text, "Delete Editor \t C:\\edit.exe?");
  EXPECT_EQ(page->LBItems->items(), std::vector<std::string>{"Shell \t C:\\cmd.exe"});
  EXPECT_EQ(page->LBItems->item_index(), 0);
  const std::string long_name(300, 'r');  // a rename is not cut
  dialogs().input_answers.push_back(long_name);
  page->SBRenameItemClick();
  EXPECT_EQ(dialogs().inputs[0].preset, "Shell");
  EXPECT_EQ(LinkNames(*page, 0), std::vector<std::string>{long_name});
  EXPECT_EQ(page->LBItems->items()[0], long_name + " \t C:\\cmd.exe");
  dialogs().box_answers.push_back(BoxAnswer::Yes);
  page->SBDelItemClick();
  EXPECT_TRUE(page->LBItems->items().empty());
  EXPECT_EQ(page->LBItems->item_index(), -1);
  EXPECT_EQ(Apply(), "1");
  EXPECT_EQ(world.tree.Text("Groups\\Group1", "NumItems"), "0");
}

TEST_F(IconsTest, MoveLinkRules) {
  page->SBDownItem->RaiseClick();  // none chosen: the first becomes chosen, nothing moves
  EXPECT_EQ(page->LBItems->item_index(), 0);
  EXPECT_EQ(LinkNames(*page, 0), (std::vector<std::string>{"Editor", "Shell"}));
  page->SBDownItem->RaiseClick();
  EXPECT_EQ(LinkNames(*page, 0), (std::vector<std::string>{"Shell", "Editor"}));
  EXPECT_EQ(page->groups.Groups[0].Paths, (std::vector<std::string>{"C:\\cmd.exe", "C:\\edit.exe"}));
  EXPECT_EQ(page->LBItems->item_index(), 1);
  page->SBDownItem->RaiseClick();  // the last: stays
  EXPECT_EQ(page->LBItems->item_index(), 1);
  page->SBUpItem->RaiseClick();
  EXPECT_EQ(LinkNames(*page, 0), (std::vector<std::string>{"Editor", "Shell"}));
  EXPECT_EQ(page->LBItems->item_index(), 0);
  EXPECT_EQ(Apply(), "1");
}

// A drop at height y over the groups list, scrolled so that row 1 is the
// first one shown, rows 13 pixels high.
TEST_F(IconsTest, DraggingALinkOntoAGroupRowUnderTheMouse) {
  const struct {
    const char* name;
    int y;
    std::vector<std::string> tools;
    std::vector<std::string> games;
    std::vector<std::string> empty;
  } cases[] = {
      {"onto the second row shown", 20, {"Shell"}, {"Chess"}, {"Editor"}},
      {"onto the first row shown", 5, {"Shell"}, {"Chess", "Editor"}, {}},
      {"on the border between two rows", 13, {"Editor", "Shell"}, {"Chess"}, {}},
      {"below the last row", 40, {"Editor", "Shell"}, {"Chess"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigWorld world;
    StoreThreeGroups(world.tree);
    TFormConfig& config = world.Start();
    IconsPage& page = *config.icons;
    page.LBGroups->SetRowGeometry(1, 13);
    page.LBItems->set_item_index(0);
    ASSERT_TRUE(page.LBGroups->AcceptsDrag(*page.LBItems));
    page.LBGroups->RaiseDragDrop(*page.LBItems, 10, c.y);
    EXPECT_EQ(LinkNames(page, 0), c.tools);
    EXPECT_EQ(LinkNames(page, 1), c.games);
    EXPECT_EQ(LinkNames(page, 2), c.empty);
    EXPECT_EQ(page.LBGroups->item_index(), 0);
    EXPECT_EQ(page.LBItems->items().size(), c.tools.size());
    EXPECT_EQ(config.state().needRefresh, c.tools.size() == 1);
    EXPECT_FALSE(page.LBGroups->AcceptsDrag(*page.LBGroups));
  }
}

TEST_F(IconsTest, DraggingALinkOntoItsOwnGroupMovesItToTheEnd) {
  page->LBItems->set_item_index(0);
  page->LBGroups->RaiseDragDrop(*page->LBItems, 10, 5);
  EXPECT_EQ(LinkNames(*page, 0), (std::vector<std::string>{"Shell", "Editor"}));
  EXPECT_EQ(page->LBItems->items()[1], "Editor \t C:\\edit.exe");
  EXPECT_EQ(Apply(), "1");
}

TEST_F(IconsTest, FolderScanAddsEveryProgramBelowToTheGroupChosenWhenFound) {
  FolderTempTree tree;
  tree.File("a.exe");
  tree.File("notes.txt");
  tree.File("sub/b.exe");
  tree.File("sub/deeper/c.EXE");
  world.folderBrowser.choice = tree.path().string();
  // The user chooses the "Empty" group once the first file is in.
  int messageRuns = 0;
  world.ui.application_.on_process_messages = [&] {
    if (++messageRuns == 1) page->LBGroups->Chosen(2);
  };
  page->SBFolderClick();
  EXPECT_EQ(world.folderBrowser.requests[0].title, "");
  EXPECT_FALSE(world.folderBrowser.requests[0].showStatus);
  EXPECT_EQ(LinkNames(*page, 0), (std::vector<std::string>{"Editor", "Shell", "a.exe"}));
  EXPECT_EQ(LinkNames(*page, 2), (std::vector<std::string>{"b.exe", "c.EXE"}));
  EXPECT_EQ(page->groups.Groups[2].Paths[1], tree.Root() + "sub\\deeper\\c.EXE");
  EXPECT_EQ(page->LBItems->items().size(), 2u);
  EXPECT_EQ(Apply(), "1");
}

// Each program found is one row appended to the links' list: the window is
// told only of appended rows, a batch at a time, and the scroll width grows
// to the widest row as a measure of every row would find it.
TEST_F(IconsTest, FolderScanAppendsOneRowPerProgramAndWidensToTheWidest) {
  FolderTempTree tree;
  for (const char* name : {"a.exe", "a much longer program name.exe", "sub/b.exe"}) tree.File(name);
  world.folderBrowser.choice = tree.path().string();
  HeadlessListBoxPeer& peer = HeadlessUi::PeerOf(*page->LBItems);
  peer.row_changes.clear();
  page->SBFolderClick();
  ASSERT_FALSE(peer.row_changes.empty());
  int next = 2;  // each batch starts where the one before ended
  for (const RowsChange& change : peer.row_changes) {
    EXPECT_EQ(change.kind, RowsChange::Kind::Appended);
    EXPECT_GE(change.index, next);
    next = change.index + 1;
  }
  EXPECT_EQ(peer.row_changes.front().index, 2);
  EXPECT_EQ(peer.rows, page->LBItems->items());
  ASSERT_EQ(page->LBItems->items().size(), 5u);
  EXPECT_EQ(page->LBItems->items()[0], RowText("Editor", "C:\\edit.exe")) << "earlier rows stay";
  const int grown = page->LBItems->scroll_width();
  auto measure = world.ui.CreateBitmap();
  UpdateHorizontalExtent(*page->LBItems, measure->canvas());
  EXPECT_EQ(page->LBItems->scroll_width(), grown);
  EXPECT_GT(grown, 2);
}

// While the scan runs its count and Stop button take the icon settings' row;
// the count shown grows a few times a second and ends at what was added; the
// keyboard focus stays where the user left it; Stop keeps what was found.
TEST_F(IconsTest, FolderScanCountsWhatItAddsAndStopKeepsIt) {
  FolderTempTree tree;
  for (const char* name : {"a.exe", "b.exe", "c.exe", "d.exe"}) tree.File(name);
  world.folderBrowser.choice = tree.path().string();
  std::vector<std::string> seen;
  world.ui.application_.on_process_messages = [&] {
    EXPECT_TRUE(page->LScanStatus->visible());
    EXPECT_TRUE(page->SBStopScan->visible());
    EXPECT_FALSE(page->SEIcons->visible());
    EXPECT_FALSE(page->Label8->visible());
    EXPECT_FALSE(page->SBFolder->enabled());
    if (seen.empty() || seen.back() != page->LScanStatus->caption())
      seen.push_back(page->LScanStatus->caption());
    if (LinkNames(*page, 0).size() == 4) page->SBStopScan->RaiseClick();
  };
  page->SBFolderClick();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "Searching for programs... 0");
  EXPECT_LE(seen.size(), 3u);
  EXPECT_EQ(page->LScanStatus->caption(), "Searching for programs... 2");
  EXPECT_EQ(page->SBStopScan->caption(), "Stop");
  EXPECT_EQ(LinkNames(*page, 0), (std::vector<std::string>{"Editor", "Shell", "a.exe", "b.exe"}));
  EXPECT_EQ(HeadlessUi::PeerOf(*page->LBItems).focus_calls, 0);
  EXPECT_FALSE(page->LScanStatus->visible());
  EXPECT_FALSE(page->SBStopScan->visible());
  EXPECT_TRUE(page->SEIcons->visible());
  EXPECT_TRUE(page->Label8->visible());
  EXPECT_TRUE(page->SBFolder->enabled());
  EXPECT_TRUE(dialogs().boxes.empty());
  EXPECT_EQ(Apply(), "1");
}

// A link holds 255 characters: the scan leaves longer paths out and says how
// many when it ends.
TEST_F(IconsTest, FolderScanLeavesOutPathsTooLongForALink) {
  FolderTempTree tree;
  // Paths in the folder are 255 characters for "fits.exe" and 256 for the others.
  const std::string folder(255 - tree.Root().size() - 1 - 8, 'f');
  for (const std::string name : {"short.exe", "fits.exe", "long1.exe", "long2.exe"})
    tree.File(name == "short.exe" ? name : folder + "/" + name);
  world.folderBrowser.choice = tree.path().string();
  page->SBFolderClick();
  EXPECT_EQ(LinkNames(*page, 0), (std::vector<std::string>{"Editor", "Shell", "short.exe", "fits.exe"}));
  EXPECT_EQ(page->groups.Groups[0].Paths[3], tree.Root() + folder + "\\fits.exe");
  EXPECT_EQ(BoxTexts(world),
            std::vector<std::string>{"Files left out because their paths are longer than 255 characters: 2"});
}

TEST_F(IconsTest, FolderBrowserCancelledScansNothing) {
  world.folderBrowser.choice = std::nullopt;
  page->SBFolderClick();
  EXPECT_TRUE(world.fileSearch.searched.empty());
  EXPECT_EQ(Apply(), "0");
}

TEST_F(IconsTest, ClosingTheWindowStopsARunningScan) {
  FolderTempTree tree;
  for (const char* name : {"a.exe", "b.exe", "c.exe", "d.exe"}) tree.File(name);
  world.folderBrowser.choice = tree.path().string();
  world.ui.application_.on_process_messages = [&] {
    if (!config->form().closed()) config->SpeedButCloseClick();
  };
  page->SBFolderClick();
  EXPECT_EQ(LinkNames(*page, 0).size(), 3u);  // the first file only
}

TEST_F(IconsTest, IconSizeIsStoredInEightBitsAndAnyChangeNeedsARefresh) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"0", "0"}, {"256", "0"}, {"300", "44"}, {"32", "32"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    config->state().needRefresh = false;
    page->SEIcons->set_text(c.typed);
    EXPECT_EQ(Apply(), "1");
    EXPECT_EQ(world.tree.Text("Appearance", "sbIconSize"), c.stored);
  }
}

TEST_F(IconsTest, DelayedCreationEnablesItsDelayAndNeedsNoRefresh) {
  page->ChBDelayIconCreate->set_checked(false);
  EXPECT_FALSE(page->SEDelayIconCreate->enabled());
  page->ChBDelayIconCreate->set_checked(true);
  page->SEDelayIconCreate->set_text("250");
  EXPECT_EQ(Apply(), "0");
  EXPECT_EQ(world.tree.Text("Appearance", "DelayIconCreate"), "250");
  page->ChBDelayIconCreate->set_checked(false);
  EXPECT_EQ(Apply(), "0");
  EXPECT_EQ(world.tree.Text("Appearance", "DelayCreate"), "0");
}

TEST_F(IconsTest, InsertAndDeleteKeysOnBothLists) {
  dialogs().input_answers.push_back("New");
  page->LBGroups->RaiseKeyUp(kKeyInsert, 0);
  EXPECT_EQ(page->groups.Count(), 4);
  page->LBGroups->RaiseKeyUp(kKeyDelete, kAltKey);
  EXPECT_TRUE(dialogs().boxes.empty());
  page->LBGroups->Chosen(0);
  page->LBItems->set_item_index(1);
  dialogs().box_answers.push_back(BoxAnswer::Yes);
  page->LBItems->RaiseKeyUp(kKeyDelete, 0);
  EXPECT_EQ(LinkNames(*page, 0), std::vector<std::string>{"Editor"});
  dialogs().files_answers.push_back({"C:\\x.exe"});
  page->LBItems->RaiseKeyUp(kKeyInsert, 0);
  EXPECT_EQ(LinkNames(*page, 0), (std::vector<std::string>{"Editor", "x.exe"}));
}

TEST(ConfigIcons, GroupAndLinkTextOutsideTheCodePageSurvivesApply) {
  ConfigWorld world;
  world.tree.SetText("Groups", "NumGroups", "1");
  world.tree.SetText("Groups\\Group1", "Name", "Инструменты");
  world.tree.SetText("Groups\\Group1", "Hint", "Инструменты");
  world.tree.SetText("Groups\\Group1", "NumItems", "1");
  world.tree.SetText("Groups\\Group1", "Nam1", "编辑器");
  world.tree.SetText("Groups\\Group1", "Item1", "C:\\Программы\\编辑器.exe");
  TFormConfig& config = world.Start();
  world.ui.dialogs_.input_answers.push_back("Игры");
  config.icons->SBAddGroupClick();
  world.ui.dialogs_.files_answers.push_back({"D:\\遊戲\\象棋.exe"});
  config.icons->SBAddItemClick();
  config.SpeedButApplyClick();
  const std::vector<StoredGroup> groups = StoredGroups(world.tree);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].name, "Инструменты");
  EXPECT_EQ(groups[0].links, (std::vector<ListEntry>{{"编辑器", "C:\\Программы\\编辑器.exe"}}));
  EXPECT_EQ(groups[1].links, (std::vector<ListEntry>{{"象棋.exe", "D:\\遊戲\\象棋.exe"}}));
}

constexpr const char* kListFull = "This list is full: it holds at most 65,535 entries";

// The page as the start fills it, from lists holding these groups.
void FillGroups(TFormConfig& config, std::vector<StoredGroup> groups) {
  config.state().lists.groups = std::move(groups);
  config.icons->Fill();
}

StoredGroup GroupOfLinks(const char* name, std::size_t links) {
  return {name, name, std::vector<ListEntry>(links, {"Tool", "C:\\tool.exe"})};
}

// Each add command of the page on a list one short of the limit takes one
// more; on a full list it asks nothing, says so once and adds nothing.
TEST(ConfigIcons, AddCommandsStopAtTheListLimit) {
  FolderTempTree programs;
  programs.File("a.exe");
  using EntryCount = std::function<std::size_t(const IconsPage&)>;
  const EntryCount groupCount = [](const IconsPage& page) { return page.groups.Groups.size(); };
  const EntryCount firstGroupLinks = [](const IconsPage& page) { return page.groups.Groups[0].Paths.size(); };
  const struct {
    const char* name;
    // The groups holding n entries in the list the command adds to.
    std::function<std::vector<StoredGroup>(std::size_t n)> groups;
    // The answers the command asks for when it adds.
    std::function<void(ConfigWorld&)> answer;
    std::function<void(IconsPage&)> add;
    EntryCount entries;
  } commands[] = {
      {"add group", [](std::size_t n) { return std::vector<StoredGroup>(n, GroupOfLinks("G", 0)); },
       [](ConfigWorld& world) { world.ui.dialogs_.input_answers.push_back("New"); },
       [](IconsPage& page) { page.SBAddGroupClick(); }, groupCount},
      {"add fast link", [](std::size_t n) { return std::vector<StoredGroup>{GroupOfLinks("Tools", n)}; },
       [](ConfigWorld& world) { world.ui.dialogs_.files_answers.push_back({"C:\\x.exe"}); },
       [](IconsPage& page) { page.SBAddItemClick(); }, firstGroupLinks},
      {"folder scan", [](std::size_t n) { return std::vector<StoredGroup>{GroupOfLinks("Tools", n)}; },
       [&programs](ConfigWorld& world) { world.folderBrowser.choice = programs.path().string(); },
       [](IconsPage& page) { page.SBFolderClick(); }, firstGroupLinks},
  };
  for (const auto& command : commands) {
    for (const std::size_t stored : {kMaxListEntries - 1, kMaxListEntries}) {
      SCOPED_TRACE(std::string(command.name) + " " + std::to_string(stored));
      ConfigWorld world;
      TFormConfig& config = world.Start();
      FillGroups(config, command.groups(stored));
      const bool full = stored == kMaxListEntries;
      if (!full) command.answer(world);  // a full list asks nothing: any question fails
      command.add(*config.icons);
      EXPECT_EQ(command.entries(*config.icons), kMaxListEntries);
      ASSERT_EQ(BoxTexts(world), full ? std::vector<std::string>{kListFull} : std::vector<std::string>{});
      EXPECT_EQ(config.state().needRefresh, !full);
      if (full) {
        EXPECT_TRUE(world.folderBrowser.requests.empty());
        EXPECT_EQ(world.ui.dialogs_.boxes[0].icon, BoxIcon::Warning);
      }
    }
  }
}

// Of more new links than fit, the first ones are added and the rest refused
// with one message; the scan stops there, searching no further folder.
TEST(ConfigIcons, OfMoreLinksThanFitTheFirstAreAddedWithOneMessage) {
  FolderTempTree programs;
  for (const char* name : {"a.exe", "b.exe", "c.exe", "d.exe", "sub/e.exe"}) programs.File(name);
  const struct {
    const char* name;
    std::function<void(ConfigWorld&)> answer;
    std::function<void(IconsPage&)> add;
    std::size_t searches;
  } commands[] = {
      {"add fast link",
       [](ConfigWorld& world) {
         world.ui.dialogs_.files_answers.push_back({"C:\\a.exe", "C:\\b.exe", "C:\\c.exe", "C:\\d.exe"});
       },
       [](IconsPage& page) { page.SBAddItemClick(); }, 0},
      {"folder scan",
       [&programs](ConfigWorld& world) { world.folderBrowser.choice = programs.path().string(); },
       [](IconsPage& page) { page.SBFolderClick(); }, 1},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    ConfigWorld world;
    TFormConfig& config = world.Start();
    FillGroups(config, {GroupOfLinks("Tools", kMaxListEntries - 2)});
    command.answer(world);
    command.add(*config.icons);
    const std::vector<std::string> names = LinkNames(*config.icons, 0);
    ASSERT_EQ(names.size(), kMaxListEntries);
    EXPECT_EQ(names[kMaxListEntries - 2], "a.exe");
    EXPECT_EQ(names.back(), "b.exe");
    EXPECT_EQ(config.icons->LBItems->items().size(), kMaxListEntries);
    EXPECT_EQ(BoxTexts(world), std::vector<std::string>{kListFull});
    EXPECT_EQ(world.fileSearch.searched.size(), command.searches);
  }
}

// A link dragged onto another, full group stays where it was; within its own
// full group it still moves to the end.
TEST(ConfigIcons, ALinkIsNotDraggedOntoAFullGroup) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  StoredGroup full = GroupOfLinks("Full", kMaxListEntries);
  full.links[0] = {"First", "C:\\first.exe"};
  FillGroups(config, {GroupOfLinks("Tools", 1), full});
  IconsPage& page = *config.icons;
  page.LBGroups->SetRowGeometry(0, 13);
  page.LBItems->set_item_index(0);
  page.LBGroups->RaiseDragDrop(*page.LBItems, 10, 20);  // onto "Full"
  EXPECT_EQ(LinkNames(page, 0), std::vector<std::string>{"Tool"});
  EXPECT_EQ(LinkNames(page, 1).size(), kMaxListEntries);
  EXPECT_EQ(BoxTexts(world), std::vector<std::string>{kListFull});
  EXPECT_FALSE(config.state().needRefresh);

  page.LBGroups->Chosen(1);
  page.LBItems->set_item_index(0);
  page.LBGroups->RaiseDragDrop(*page.LBItems, 10, 20);
  const std::vector<std::string> names = LinkNames(page, 1);
  ASSERT_EQ(names.size(), kMaxListEntries);
  EXPECT_EQ(names.front(), "Tool");
  EXPECT_EQ(names.back(), "First");
  EXPECT_EQ(world.ui.dialogs_.boxes.size(), 1u);
  EXPECT_TRUE(config.state().needRefresh);
}

}  // namespace
}  // namespace tessaro
