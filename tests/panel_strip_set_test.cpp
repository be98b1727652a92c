// The panel window with its real strips: what BuildPanel puts on the window
// and what the close saves.

#include <gtest/gtest.h>

#include "panel/strip_set.h"
#include "tests/doubles/folder_fs_lister.h"
#include "tests/doubles/folder_plain_collation.h"
#include "tests/doubles/panel_fixture.h"
#include "tests/doubles/strips_world.h"

namespace tessaro {
namespace {

struct PanelStripSetTest : testing::Test {
  PanelStripSetTest() {
    f.makeStrips = [this](const StripContext& context) {
      auto made = std::make_unique<StripSet>(context, StripPlatform{files, lister, collation});
      set = made.get();
      return made;
    };
    f.tree.SetText("Appearance", "DelayCreate", "0");
  }
  void ExpectTheButtonLimit();
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const FlatButton* button : f.panel->form().buttons()) captions.push_back(button->caption());
    return captions;
  }

  StripsFileSystem files;
  FolderFsLister lister;
  FolderPlainCollation collation;
  StripSet* set = nullptr;
  PanelFixture f;
};

TEST_F(PanelStripSetTest, AnEmptyStoreGivesTheProgramsGroupAndTheEightFolderButtons) {
  f.Start();
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Programs", "A:", "B:", "Start Menu", "Desktop",
                                                  "Favorites", "Personal", "Recent", "Templates"}));
  ASSERT_NE(set->groups().Active, nullptr);
  f.form().Close();
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "Name"), "Programs");
  EXPECT_EQ(f.tree.Text("Groups", "LastActiveGroup"), "0");
  EXPECT_EQ(f.tree.Text("Dirs", "NumDirs"), "0");
}

TEST_F(PanelStripSetTest, StoredListsComeBackUnchangedAndRebuildsKeepTheButtonCount) {
  f.tree.SetText("Dirs", "NumDirs", "1");
  f.tree.SetText("Dirs", "Nam1", "Tools");
  f.tree.SetText("Dirs", "Dir1", "C:\\Tools\\");
  for (const char* flag : {"Disk_A_menu", "Disk_B_menu", "Start_menu", "Desktop_menu", "Favorites_menu",
                           "Personal_menu", "Recent_menu", "Templates_menu"}) {
    f.tree.SetText("Dirs", flag, "0");
  }
  f.tree.SetText("Groups", "NumGroups", "2");
  f.tree.SetText("Groups\\Group1", "Name", "Work");
  f.tree.SetText("Groups\\Group1", "Hint", "Work hint");
  f.tree.SetText("Groups\\Group1", "NumItems", "2");
  f.tree.SetText("Groups\\Group1", "Nam1", "Notes");
  f.tree.SetText("Groups\\Group1", "Item1", "C:\\notes.txt");
  f.tree.SetText("Groups\\Group1", "Nam2", "Docs");
  f.tree.SetText("Groups\\Group1", "Item2", "C:\\Docs");
  f.tree.SetText("Groups\\Group2", "Name", "Play");
  f.tree.SetText("Groups\\Group2", "Hint", "Play hint");
  f.tree.SetText("Groups", "LastActiveGroup", "1");
  f.Start();
  const StoredLists loaded = set->Lists();
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Work", "Play", "Tools", "", ""}));
  EXPECT_EQ(set->ActiveGroup(), 1);
  for (int i = 0; i < 3; ++i) f.panel->BuildPanel();
  EXPECT_EQ(f.panel->form().buttons().size(), 5u);
  EXPECT_EQ(set->Lists(), loaded);
  f.form().Close();
  EXPECT_EQ(f.tree.Text("Dirs", "Nam1"), "Tools");
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "Item2"), "C:\\Docs");
  EXPECT_EQ(f.tree.Text("Groups\\Group2", "Hint"), "Play hint");
  EXPECT_EQ(f.tree.Text("Groups", "LastActiveGroup"), "1");
}

// A close can arrive while link creation lets messages run, at once or from
// the delayed-creation timer: the panel saves every stored link and the
// creation ends without touching freed strips.
TEST_F(PanelStripSetTest, ClosingWhileLinksAreCreatedSavesEveryLinkAndEndsSafely) {
  for (const bool delayed : {false, true}) {
    PanelFixture fixture;
    Form* form = nullptr;
    fixture.makeStrips = [&](const StripContext& context) {
      form = &context.host.PanelForm();
      return std::make_unique<StripSet>(context, StripPlatform{files, lister, collation});
    };
    fixture.tree.SetText("Appearance", "DelayCreate", delayed ? "1" : "0");
    fixture.tree.SetText("Groups", "NumGroups", "2");
    for (const char* group : {"Groups\\Group1", "Groups\\Group2"}) {
      fixture.tree.SetText(group, "Name", "G");
      fixture.tree.SetText(group, "Hint", "G");
      fixture.tree.SetText(group, "NumItems", "3");
      for (const char* n : {"1", "2", "3"}) {
        fixture.tree.SetText(group, std::string("Nam") + n, std::string("L") + n);
        fixture.tree.SetText(group, std::string("Item") + n, std::string("C:\\") + n);
      }
    }
    int pumps = 0;
    fixture.ui.application_.on_process_messages = [&] {
      if (++pumps == 2) form->Close();
    };
    fixture.Start();
    fixture.ui.Advance(1000);
    EXPECT_TRUE(fixture.form().closed()) << delayed;
    for (const char* group : {"Groups\\Group1", "Groups\\Group2"}) {
      EXPECT_EQ(fixture.tree.Text(group, "NumItems"), "3") << delayed;
      EXPECT_EQ(fixture.tree.Text(group, "Item3"), "C:\\3") << delayed;
    }
  }
}

// A store that asks for more buttons than the panel makes: a folder count
// of 65535 with one stored folder repeats it 65535 times, and 40 groups hold
// 200 links each. The panel stops at its button limit, says so once, and the
// close saves every entry back.
void StoreMoreThanTheButtonLimit(MemoryKeyTree& tree) {
  tree.SetText("Dirs", "NumDirs", "-1");
  tree.SetText("Dirs", "Nam1", "Tools");
  tree.SetText("Dirs", "Dir1", "C:\\Tools\\");
  tree.SetText("Groups", "NumGroups", "40");
  for (int g = 1; g <= 40; ++g) {
    const std::string section = "Groups\\Group" + std::to_string(g);
    tree.SetText(section, "Name", "G" + std::to_string(g));
    tree.SetText(section, "Hint", "G" + std::to_string(g));
    tree.SetText(section, "NumItems", "200");
    for (int k = 1; k <= 200; ++k) {
      tree.SetText(section, "Nam" + std::to_string(k), "L" + std::to_string(k));
      tree.SetText(section, "Item" + std::to_string(k), "C:\\l" + std::to_string(k) + ".exe");
    }
  }
}

void PanelStripSetTest::ExpectTheButtonLimit() {
  StoreMoreThanTheButtonLimit(f.tree);
  f.Start();
  while (set->groups().DelayedCreateTimer) set->groups().DelayedCreateTimer->Tick();
  // 40 groups and 4960 user folders; no link button is left to make.
  EXPECT_EQ(f.form().buttons().size(), static_cast<std::size_t>(ButtonBudget::kMaxButtons + 8));
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 1u);
  EXPECT_NE(f.ui.dialogs_.boxes[0].text.find("at most 5000 buttons"), std::string::npos);
  f.Choose(f.panel->menu().MenuItemRefresh);
  while (set->groups().DelayedCreateTimer) set->groups().DelayedCreateTimer->Tick();
  EXPECT_EQ(f.ui.dialogs_.boxes.size(), 1u);  // once a run
  f.form().Close();
  EXPECT_EQ(f.tree.Text("Dirs", "NumDirs"), "65535");
  EXPECT_EQ(f.tree.Text("Dirs", "Dir65535"), "C:\\Tools\\");
  EXPECT_EQ(f.tree.Text("Groups", "NumGroups"), "40");
  EXPECT_EQ(f.tree.Text("Groups\\Group40", "NumItems"), "200");
  EXPECT_EQ(f.tree.Text("Groups\\Group40", "Nam200"), "L200");
}

TEST_F(PanelStripSetTest, ImmediateCreationStopsAtTheButtonLimitAndKeepsEveryEntry) {
  ExpectTheButtonLimit();
}

TEST_F(PanelStripSetTest, DelayedCreationStopsAtTheButtonLimitAndKeepsEveryEntry) {
  f.tree.SetText("Appearance", "DelayCreate", "1");
  ExpectTheButtonLimit();
}

// Past the limit whole groups are held without a button and saved after the others.
TEST(GroupStripLimitTest, GroupsPastTheLimitAreHeldAndSavedInOrder) {
  StripsWorld world;
  TGroupList groups(world.env, [] {});
  StoredLists lists;
  for (int g = 1; g <= ButtonBudget::kMaxButtons + 2; ++g) {
    lists.groups.push_back({"G" + std::to_string(g), "H", {{"L", "C:\\l.exe"}}});
  }
  groups.LoadGroups(lists);
  EXPECT_EQ(groups.Count, ButtonBudget::kMaxButtons);
  EXPECT_EQ(groups.HeldGroups.size(), 2u);
  EXPECT_EQ(groups.StoredGroups(), lists.groups);
  MenuItem item;
  world.ui.dialogs_.input_answers.push_back("One more");
  groups.NewGroupClick(item);  // no room for one more
  EXPECT_EQ(world.host.log, (std::vector<std::string>{"limit"}));
}

// A drop while delayed creation is still making the stored links: the new
// links join the lists behind them and get their buttons in order, so every
// button stands for its own list entry and a delete removes the right one.
TEST_F(PanelStripSetTest, ADropWhileLinksAreStillBeingMadeKeepsButtonsAndListsInStep) {
  f.tree.SetText("Appearance", "DelayCreate", "1");
  f.tree.SetText("Groups", "NumGroups", "1");
  f.tree.SetText("Groups\\Group1", "Name", "Work");
  f.tree.SetText("Groups\\Group1", "Hint", "Work");
  f.tree.SetText("Groups\\Group1", "NumItems", "3");
  for (int k = 1; k <= 3; ++k) {
    f.tree.SetText("Groups\\Group1", "Nam" + std::to_string(k), "s" + std::to_string(k));
    f.tree.SetText("Groups\\Group1", "Item" + std::to_string(k), "C:\\s" + std::to_string(k) + ".exe");
  }
  f.Start();
  TFlatButList& links = *set->groups().Active->Links;
  set->groups().DelayedCreateTimer->Tick();  // one of the three stored links made
  ASSERT_EQ(links.Count, 1);
  f.form().RaiseDrop({"C:\\d1.exe", "C:\\", "C:\\d2.exe"});
  while (set->groups().DelayedCreateTimer) set->groups().DelayedCreateTimer->Tick();
  std::vector<std::string> made;
  for (TFlatBut* node = links.First(); node; node = node->Next()) made.push_back(node->Name);
  EXPECT_EQ(made, (std::vector<std::string>{"s1", "s2", "s3", "d1.exe", "C:\\", "d2.exe"}));
  EXPECT_EQ(links.Names, made);
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "NumItems"), "6");  // saved once, at the drop
}

// A thousand files at once: one save, every entry kept and made, messages
// handled while the buttons are made.
TEST_F(PanelStripSetTest, AThousandDroppedFilesAreSavedOnceAndAllMade) {
  f.Start();
  std::vector<std::string> names;
  for (int i = 0; i < 1000; ++i) names.push_back("C:\\f" + std::to_string(i) + ".exe");
  f.registry.ClearLog();
  const int pumps = f.ui.application_.process_messages_calls;
  f.form().RaiseDrop(names);
  int saves = 0;
  for (const std::string& entry : f.registry.Log()) saves += entry.find("Version=") != std::string::npos;
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "NumItems"), "1000");
  EXPECT_EQ(set->groups().Active->Links->Count, 1000);
  EXPECT_GE(f.ui.application_.process_messages_calls - pumps, 1000);
}

}  // namespace
}  // namespace tessaro
