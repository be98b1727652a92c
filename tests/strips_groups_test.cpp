// The group strip: columns, activation and its visual rule, the group
// commands, and loading and saving the groups.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "panel/strips/group_list.h"
#include "tests/doubles/strips_world.h"

namespace tessaro {
namespace {

class GroupsTest : public ::testing::Test {
 protected:
  // Groups named G0.. with hints H0..
  void AddGroups(int n) {
    for (int i = 0; i < n; ++i) {
      ASSERT_NE(groups.AddGroup("G" + std::to_string(i), "H" + std::to_string(i)), nullptr);
    }
  }
  TGroupBut& Group(int index) { return static_cast<TGroupBut&>(*groups.FindByIndex(index)); }
  std::vector<bool> Downs() {
    std::vector<bool> downs;
    for (TFlatBut* node = groups.First(); node; node = node->Next()) downs.push_back(node->Button->down());
    return downs;
  }
  // A full left click as the control delivers it.
  void Click(int index) {
    FlatButton& button = *Group(index).Button;
    button.MouseDown(MouseButton::Left, 0, 2, 2);
    button.MouseUp(MouseButton::Left, 0, 2, 2);
  }
  // Right-clicks group index and picks item of its context menu.
  void Pick(int index, std::size_t item) {
    world.ui.choose_popup_item = [item](MenuItem& menu) { return &menu.item(item); };
    Group(index).Button->RaiseMouseUp(MouseButton::Right, 0, 1, 1);
  }

  StripsWorld world;
  int folderLayouts = 0;
  TGroupList groups{world.env, [this] { ++folderLayouts; }};
};

// At 96 DPI as designed; at 144 DPI the edges and gaps are scaled and the
// panel hands in the group width scaled (80 to 120).
TEST_F(GroupsTest, GroupsFillColumnsFromTop1AndSetLinkAreaLeft) {
  const struct {
    int dpi;
    int width;
    int height;  // 13-pixel captions + 2, scaled
    int expected[5][2];
    int linkAreaLeft;
  } cases[] = {
      {96, 80, 15, {{10, 1}, {10, 16}, {90, 1}, {90, 16}, {170, 1}}, 254},
      {144, 120, 16, {{15, 2}, {15, 18}, {135, 2}, {135, 18}, {255, 2}}, 381},
  };
  for (const auto& c : cases) {
    groups.Clear();
    world.metrics.Scale = DpiScale(c.dpi);
    world.metrics.GroupButWidth = c.width;
    AddGroups(5);  // two per column in a 38-pixel panel
    for (int i = 0; i < 5; ++i) {
      const FlatButton& button = *Group(i).Button;
      EXPECT_EQ(button.left(), c.expected[i][0]) << c.dpi << " " << i;
      EXPECT_EQ(button.top(), c.expected[i][1]) << c.dpi << " " << i;
      EXPECT_EQ(button.width(), c.width) << c.dpi;
      EXPECT_EQ(button.height(), c.height) << c.dpi;
    }
    EXPECT_EQ(world.metrics.LinkAreaLeft, c.linkAreaLeft) << c.dpi;
  }
}

TEST_F(GroupsTest, ColumnBreaksWhenTheBottomWouldReachPanelHeight) {
  const struct {
    std::uint8_t panelHeight;
    int left;
    int top;
  } cases[] = {{32, 10, 16}, {31, 90, 1}};  // the second button's bottom is 31
  for (const auto& c : cases) {
    groups.Clear();
    world.metrics.PanelHeight = c.panelHeight;
    AddGroups(2);
    EXPECT_EQ(Group(1).Button->left(), c.left) << int{c.panelHeight};
    EXPECT_EQ(Group(1).Button->top(), c.top) << int{c.panelHeight};
  }
}

TEST_F(GroupsTest, GroupButtonLatchesOnItsOwnAndShowsNameAndHint) {
  AddGroups(2);
  for (int i = 0; i < 2; ++i) {
    const FlatButton& button = *Group(i).Button;
    EXPECT_EQ(button.caption(), "G" + std::to_string(i));
    EXPECT_EQ(button.hint(), "H" + std::to_string(i));
    EXPECT_TRUE(button.show_hint());
    EXPECT_TRUE(button.allow_all_up());
    EXPECT_EQ(button.group_index(), i + 1);
    EXPECT_TRUE(button.down());
    EXPECT_TRUE(button.visible());
    EXPECT_EQ(button.font().name, world.settings.GroupFont.Name);
    ASSERT_NE(Group(i).Links, nullptr);
    EXPECT_EQ(Group(i).Links->First(), nullptr);
  }
  EXPECT_EQ(groups.Names, (std::vector<std::string>{"G0", "G1"}));
  EXPECT_EQ(groups.Paths, (std::vector<std::string>{"H0", "H1"}));
  EXPECT_EQ(groups.Active, nullptr);
}

TEST_F(GroupsTest, EmptyNameAddsNoGroup) {
  EXPECT_EQ(groups.AddGroup("", "hint"), nullptr);
  EXPECT_TRUE(groups.Names.empty());
  EXPECT_EQ(groups.Count, 0);
}

TEST_F(GroupsTest, LayoutGroupsUsesTheCurrentFontWidthAndHeight) {
  AddGroups(3);
  world.settings.GroupFont.Size = 12;  // 20 high
  world.metrics.GroupButWidth = 60;
  world.metrics.PanelHeight = 60;
  groups.LayoutGroups();
  const int expected[3][2] = {{10, 1}, {10, 21}, {70, 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Group(i).Button->left(), expected[i][0]) << i;
    EXPECT_EQ(Group(i).Button->top(), expected[i][1]) << i;
    EXPECT_EQ(Group(i).Button->height(), 20);
    EXPECT_EQ(Group(i).Button->width(), 60);
  }
  EXPECT_EQ(world.metrics.LinkAreaLeft, 134);
}

TEST_F(GroupsTest, ActivateShowsOnlyTheActiveLinksAndLatchesTheOthersDown) {
  AddGroups(3);
  for (int i = 0; i < 3; ++i) Group(i).Links->AddLink("L", "P");
  std::vector<bool>& redraws = HeadlessUi::PeerOf(*world.host.form).redraw_calls;
  redraws.clear();
  groups.ActivateGroup(&Group(1));
  EXPECT_EQ(groups.Active, &Group(1));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Group(i).Links->Visible, i == 1) << i;
    EXPECT_EQ(Group(i).Links->First()->Button->visible(), i == 1) << i;
  }
  EXPECT_EQ(redraws, (std::vector<bool>{false, true}));  // the panel draws the switch once
  groups.ActivateGroup(nullptr);
  EXPECT_EQ(groups.Active, nullptr);
  EXPECT_TRUE(Group(1).Links->Visible);  // nothing else changes
}

TEST_F(GroupsTest, ClickingGroupsKeepsOnlyTheActiveButtonUp) {
  AddGroups(3);
  groups.RestoreActiveGroup();  // LastActiveGroup 0
  EXPECT_EQ(Downs(), (std::vector<bool>{false, true, true}));
  Click(2);
  EXPECT_EQ(groups.Active, &Group(2));
  EXPECT_EQ(Downs(), (std::vector<bool>{true, true, false}));
  Click(2);  // the active one stays up
  EXPECT_EQ(groups.Active, &Group(2));
  EXPECT_EQ(Downs(), (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(world.host.log.empty());  // a click saves nothing
}

TEST_F(GroupsTest, RestoreActivatesTheStoredGroupOrElseTheLast) {
  const struct {
    int stored;
    int active;
  } cases[] = {{1, 1}, {0, 0}, {3, 2}, {-1, 2}};
  AddGroups(3);
  for (const auto& c : cases) {
    groups.LastActiveGroup = c.stored;
    groups.RestoreActiveGroup();
    EXPECT_EQ(groups.Active, &Group(c.active)) << c.stored;
    EXPECT_FALSE(Group(c.active).Button->down()) << c.stored;
  }
}

TEST_F(GroupsTest, RestoreWithoutGroupsLeavesNoneActive) {
  groups.RestoreActiveGroup();
  EXPECT_EQ(groups.Active, nullptr);
  EXPECT_EQ(groups.ActiveIndex(), std::nullopt);
}

TEST_F(GroupsTest, ContextMenuOffersNewRenameAndDeleteOfTheHint) {
  AddGroups(2);
  TGroupBut& group = Group(1);
  ASSERT_TRUE(groups.BuildContextMenu(group));
  const MenuItem& menu = *group.ContextMenu;
  ASSERT_EQ(menu.count(), 4u);
  EXPECT_EQ(menu.item(0).caption(), "New grp");
  EXPECT_TRUE(menu.item(0).has_on_click());
  EXPECT_TRUE(menu.item(1).IsSeparator());
  EXPECT_EQ(menu.item(2).caption(), "Ren \"H1\"");
  EXPECT_EQ(menu.item(3).caption(), "Del \"H1\"");
  for (std::size_t i : {2u, 3u}) {
    EXPECT_EQ(menu.item(i).tag(), 1);
    EXPECT_EQ(menu.item(i).hint(), "H1");
  }
  const MenuItem* first = group.ContextMenu.get();
  groups.BuildContextMenu(group);
  EXPECT_EQ(group.ContextMenu.get(), first);
}

// A group's name shows every "&" as written: on its button as it is, in its
// menu doubled; renaming offers the name itself.
TEST_F(GroupsTest, ContextMenuShowsAnAmpersandInTheNameAsWritten) {
  ASSERT_NE(groups.AddGroup("R&D", "R&D"), nullptr);
  TGroupBut& group = Group(0);
  EXPECT_EQ(group.Button->caption(), "R&D");
  ASSERT_TRUE(groups.BuildContextMenu(group));
  const MenuItem& menu = *group.ContextMenu;
  EXPECT_EQ(menu.item(2).caption(), "Ren \"R&&D\"");
  EXPECT_EQ(menu.item(3).caption(), "Del \"R&&D\"");
  world.ui.dialogs_.input_answers = {std::nullopt};
  Pick(0, 2);
  ASSERT_EQ(world.ui.dialogs_.inputs.size(), 1u);
  EXPECT_EQ(world.ui.dialogs_.inputs[0].preset, "R&D");
}

TEST_F(GroupsTest, NewGroupAddsActivatesSavesAndRebuilds) {
  AddGroups(2);
  groups.RestoreActiveGroup();
  world.ui.dialogs_.input_answers.push_back("Tools");
  std::optional<std::int32_t> savedActive;
  world.host.on_save = [&] { savedActive = groups.ActiveIndex(); };
  Pick(0, 0);
  ASSERT_EQ(world.ui.dialogs_.inputs.size(), 1u);
  EXPECT_EQ(world.ui.dialogs_.inputs[0].title, "Tessaro");
  EXPECT_EQ(world.ui.dialogs_.inputs[0].prompt, "Name of new grp:");
  EXPECT_EQ(world.ui.dialogs_.inputs[0].preset, "");
  EXPECT_EQ(groups.Names.back(), "Tools");
  EXPECT_EQ(groups.Paths.back(), "Tools");
  EXPECT_EQ(groups.Active, &Group(2));
  EXPECT_FALSE(Group(2).Button->down());
  EXPECT_EQ(groups.LastActiveGroup, 2);
  EXPECT_EQ(savedActive, 2);
  EXPECT_EQ(world.host.log, (std::vector<std::string>{"save", "build", "show"}));
}

TEST_F(GroupsTest, NewGroupCancelledOrEmptyChangesNothing) {
  AddGroups(1);
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    world.ui.dialogs_.input_answers.push_back(answer);
    Pick(0, 0);
  }
  EXPECT_EQ(groups.Names.size(), 1u);
  EXPECT_TRUE(world.host.log.empty());
}

TEST_F(GroupsTest, RenamingANonActiveGroupRenamesAndActivatesIt) {
  AddGroups(3);
  groups.RestoreActiveGroup();
  world.ui.dialogs_.input_answers.push_back("Office");
  Pick(1, 2);
  ASSERT_EQ(world.ui.dialogs_.inputs.size(), 1u);
  EXPECT_EQ(world.ui.dialogs_.inputs[0].title, "Tessaro");
  EXPECT_EQ(world.ui.dialogs_.inputs[0].prompt, "New name for \"H1\"");
  EXPECT_EQ(world.ui.dialogs_.inputs[0].preset, "H1");
  EXPECT_EQ(groups.Names[1], "Office");
  EXPECT_EQ(groups.Paths[1], "Office");
  TGroupBut& group = Group(1);
  EXPECT_EQ(group.Button->caption(), "Office");
  EXPECT_EQ(group.Button->hint(), "Office");
  EXPECT_EQ(group.Path, "Office");
  EXPECT_EQ(groups.StoredGroups()[1].name, "Office");  // what the save writes
  EXPECT_EQ(group.ContextMenu, nullptr);               // built again with the new text
  EXPECT_EQ(groups.Active, &group);
  EXPECT_EQ(Downs(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(world.host.log, (std::vector<std::string>{"save", "show"}));
  groups.BuildContextMenu(group);
  EXPECT_EQ(group.ContextMenu->item(2).caption(), "Ren \"Office\"");
}

TEST_F(GroupsTest, CancellingRenameGivesTheGroupItsHintAsName) {
  AddGroups(2);
  world.ui.dialogs_.input_answers.push_back(std::nullopt);
  Pick(0, 2);
  EXPECT_EQ(groups.Names[0], "H0");
  EXPECT_EQ(Group(0).Button->caption(), "H0");
  EXPECT_EQ(world.host.log, (std::vector<std::string>{"save", "show"}));
}

TEST_F(GroupsTest, EmptyRenameChangesNothing) {
  AddGroups(1);
  world.ui.dialogs_.input_answers.push_back("");
  Pick(0, 2);
  EXPECT_EQ(groups.Names[0], "G0");
  EXPECT_TRUE(world.host.log.empty());
}

TEST_F(GroupsTest, DeletingTheActiveGroupAsksThenSavesWithoutAnActiveGroup) {
  AddGroups(3);
  groups.LastActiveGroup = 1;
  groups.RestoreActiveGroup();
  Group(1).Links->AddLink("L", "P");
  world.ui.dialogs_.box_answers.push_back(BoxAnswer::Yes);
  std::optional<std::int32_t> savedActive = 99;
  std::vector<StoredGroup> saved;
  world.host.on_save = [&] {
    savedActive = groups.ActiveIndex();
    saved = groups.StoredGroups();
  };
  Pick(1, 3);
  ASSERT_EQ(world.ui.dialogs_.boxes.size(), 1u);
  EXPECT_EQ(world.ui.dialogs_.boxes[0].text, "Delete grp \"H1\"?");
  EXPECT_EQ(world.ui.dialogs_.boxes[0].buttons, BoxButtons::YesNo);
  EXPECT_EQ(world.ui.dialogs_.boxes[0].icon, BoxIcon::Question);
  EXPECT_EQ(groups.Active, nullptr);
  EXPECT_EQ(savedActive, std::nullopt);
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1].name, "G2");
  EXPECT_EQ(Group(1).Name, "G2");
  EXPECT_EQ(world.host.form->buttons().size(), 2u);  // the group's link went with it
  EXPECT_EQ(world.host.log, (std::vector<std::string>{"save", "build", "show"}));
}

TEST_F(GroupsTest, DeletingAnotherGroupKeepsTheActiveOne) {
  AddGroups(3);
  groups.LastActiveGroup = 2;
  groups.RestoreActiveGroup();
  world.ui.dialogs_.box_answers.push_back(BoxAnswer::Yes);
  Pick(0, 3);
  EXPECT_EQ(groups.Active, &Group(1));
  EXPECT_EQ(groups.ActiveIndex(), 1);
}

TEST_F(GroupsTest, AnsweringNoKeepsTheGroup) {
  AddGroups(2);
  world.ui.dialogs_.box_answers.push_back(BoxAnswer::No);
  Pick(0, 3);
  EXPECT_EQ(groups.Names.size(), 2u);
  EXPECT_TRUE(world.host.log.empty());
}

TEST_F(GroupsTest, LoadAndSaveRoundTripGroupsAndLinks) {
  const StoredLists lists{
      {},
      {{"Work", "Work hint", {{"Editor", "C:\\ed.exe"}, {"Notes", "C:\\n.txt"}}}, {"Play", "Play", {}}},
      1};
  groups.LoadGroups(lists);
  EXPECT_EQ(groups.LastActiveGroup, 1);
  EXPECT_EQ(groups.Names, (std::vector<std::string>{"Work", "Play"}));
  EXPECT_EQ(Group(0).Links->Names, (std::vector<std::string>{"Editor", "Notes"}));
  EXPECT_EQ(Group(0).Links->Count, 0);  // buttons come later
  EXPECT_EQ(groups.StoredGroups(), lists.groups);
}

}  // namespace
}  // namespace tessaro
