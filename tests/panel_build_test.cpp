// The panel window's creation and BuildPanel: order, placement, height, the
// language pack, check marks and the save on close.

#include <gtest/gtest.h>

#include <algorithm>

#include "panel/work_area.h"
#include "tests/doubles/panel_fixture.h"

namespace tessaro {
namespace {

struct WorkAreaCase {
  const char* name;
  Size screen;
  std::optional<Rect> taskbar;
  Rect expected;
};

TEST(PanelWorkAreaTest, CutsTheScreenAtTheTaskbarsInnerEdge) {
  const WorkAreaCase cases[] = {
      {"no taskbar", {1024, 768}, std::nullopt, {0, 0, 1024, 768}},
      {"bottom", {1024, 768}, Rect{0, 738, 1024, 768}, {0, 0, 1024, 738}},
      {"left", {1024, 768}, Rect{0, 0, 60, 768}, {60, 0, 1024, 768}},
      {"right", {1024, 768}, Rect{974, 0, 1024, 768}, {0, 0, 974, 768}},
      {"top", {1024, 768}, Rect{0, 0, 1024, 28}, {0, 28, 1024, 768}},
      // Edges are compared inclusively; a taskbar hanging over the screen's
      // edges still counts.
      {"bottom, overhanging", {1024, 768}, Rect{-2, 740, 1026, 770}, {0, 0, 1024, 740}},
      // The first matching rule wins: covering everything is "left".
      {"whole screen", {800, 600}, Rect{0, 0, 800, 600}, {800, 0, 800, 600}},
      // A bar touching no whole side cuts nothing.
      {"floating", {1024, 768}, Rect{100, 300, 900, 330}, {0, 0, 1024, 768}},
      {"short bottom bar", {1024, 768}, Rect{0, 738, 1000, 768}, {0, 0, 1024, 768}},
  };
  for (const auto& c : cases) {
    HeadlessScreen screen;
    screen.screen_size = c.screen;
    screen.taskbar = c.taskbar;
    EXPECT_EQ(GetWorkArea(screen), c.expected) << c.name;
  }
}

struct PlacementCase {
  const char* name;
  std::optional<Rect> taskbar;
  bool panelTop;
  Rect collapsed;  // window rectangle at start
  int fullWidth;
};

TEST(PanelBuildTest, StartsAsAStubAtTheLeftOfItsEdge) {
  const PlacementCase cases[] = {
      {"bottom taskbar 30", Rect{0, 738, 1024, 768}, false, {0, 700, 10, 738}, 1024},
      {"bottom taskbar 20", Rect{0, 748, 1024, 768}, false, {0, 710, 10, 748}, 1024},
      {"left taskbar 60", Rect{0, 0, 60, 768}, false, {60, 730, 70, 768}, 964},
      {"right taskbar 50", Rect{974, 0, 1024, 768}, true, {0, 0, 10, 38}, 974},
      {"top taskbar 28", Rect{0, 0, 1024, 28}, true, {0, 28, 10, 66}, 1024},
      {"no taskbar", std::nullopt, false, {0, 730, 10, 768}, 1024},
  };
  for (const auto& c : cases) {
    PanelFixture f;
    f.ui.screen_.taskbar = c.taskbar;
    if (c.panelTop) f.tree.SetText("Appearance", "PanelTop", "1");
    f.Start();
    EXPECT_EQ(f.FormRect(), c.collapsed) << c.name;
    EXPECT_EQ(f.panel->metrics().FullWidth, c.fullWidth) << c.name;
    EXPECT_TRUE(f.panel->Hidden()) << c.name;
    EXPECT_TRUE(f.form().visible()) << c.name;
    f.form().RaiseMouseUp(MouseButton::Left, 0, 5, 5);
    EXPECT_EQ(f.FormRect(),
              (Rect{c.collapsed.left, c.collapsed.top, c.collapsed.left + c.fullWidth, c.collapsed.bottom}))
        << c.name;
  }
}

TEST(PanelBuildTest, HeightIsIconSizePlusFolderButtonHeightPlusSevenInEightBits) {
  const struct {
    const char* iconSize;
    int height;
  } cases[] = {{nullptr, 38}, {"32", 54}, {"250", (250 + 15 + 7) % 256}};
  for (const auto& c : cases) {
    PanelFixture f;
    if (c.iconSize) f.tree.SetText("Appearance", "sbIconSize", c.iconSize);
    f.Start();
    EXPECT_EQ(f.panel->metrics().PanelHeight, c.height);
    EXPECT_EQ(f.form().height(), c.height);
    EXPECT_EQ(f.form().top(), 768 - c.height);
  }
}

// The stub paints first; the shell's machinery starts after that paint, once,
// before the buttons that need it are made.
TEST(PanelBuildTest, StartShowsAndPaintsThePlacedStubBeforeTheButtonsAreMade) {
  PanelFixture f;
  f.ui.screen_.taskbar = Rect{0, 738, 1024, 768};
  std::vector<std::string> seen;
  const auto record = [&f, &seen](const std::string& call) {
    Form& form = f.strips->context.host.PanelForm();
    const bool shown = form.visible() && HeadlessUi::PeerOf(form).repaints > 0;
    seen.push_back(call + (shown ? " shown" : "") +
                   (form.top() == 700 && form.height() == 38 && form.width() == 10 ? " placed" : ""));
  };
  f.makeStrips = [&f, &record](const StripContext& context) {
    auto made = std::make_unique<PanelFakeStrips>(context);
    f.strips = made.get();
    made->on_call = record;
    return made;
  };
  f.stubShown = [&record] { record("stubShown"); };
  f.Start();
  EXPECT_EQ(seen, (std::vector<std::string>{"Clear", "SetLists", "stubShown shown placed",
                                            "AddShellFolders shown placed", "CreateAllLinks shown placed",
                                            "RestoreActiveGroup shown placed"}));
  seen.clear();
  f.panel->BuildPanel();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "stubShown shown placed"), 0) << "a rebuild starts nothing again";
}

TEST(PanelBuildTest, DrivesTheStripsInOrderAfterLoadingAndPlacing) {
  for (const bool delayCreate : {true, false}) {
    PanelFixture f;
    f.ui.screen_.taskbar = Rect{0, 738, 1024, 768};
    f.tree.SetText("Appearance", "DelayCreate", delayCreate ? "1" : "0");
    std::vector<std::string> seen;
    f.Start();
    f.strips->calls.clear();
    f.strips->on_call = [&](const std::string& call) {
      const auto& log = f.registry.Log();
      const bool loaded = std::find(log.begin(), log.end(), "read Groups:LastActiveGroup") != log.end();
      seen.push_back(call + (loaded ? " after load" : " before load") +
                     (f.form().top() == 700 && f.form().height() == 38 ? " placed" : ""));
    };
    f.registry.ClearLog();
    f.form().set_top(0);
    f.panel->BuildPanel();
    std::vector<std::string> expected = {
        "Clear before load", "SetLists after load", "AddShellFolders after load placed",
        "CreateAllLinks after load placed", "RestoreActiveGroup after load placed"};
    if (!delayCreate) {
      for (const char* layout : {"LayoutGroups", "LayoutFolderButtons", "LayoutAllLinks"}) {
        expected.push_back(std::string(layout) + " after load placed");
      }
    }
    EXPECT_EQ(seen, expected) << "DelayCreate " << delayCreate;
    // The settings are read before the lists.
    const auto& log = f.registry.Log();
    const auto settingsRead = std::find(log.begin(), log.end(), "read Appearance:PanelTop");
    const auto listsRead = std::find(log.begin(), log.end(), "read Dirs:NumDirs");
    EXPECT_LT(settingsRead, listsRead);
  }
}

TEST(PanelBuildTest, HandsTheStoredListsToTheStripsAndKeepsTheActiveGroupNumber) {
  PanelFixture f;
  f.tree.SetText("Dirs", "NumDirs", "1");
  f.tree.SetText("Dirs", "Nam1", "Tools");
  f.tree.SetText("Dirs", "Dir1", "C:\\Tools\\");
  f.tree.SetText("Groups", "NumGroups", "2");
  f.tree.SetText("Groups\\Group1", "Name", "Work");
  f.tree.SetText("Groups\\Group1", "Hint", "Work things");
  f.tree.SetText("Groups\\Group2", "Name", "Play");
  f.tree.SetText("Groups\\Group2", "Hint", "Play things");
  f.tree.SetText("Groups", "LastActiveGroup", "1");
  f.Start();
  StoredLists lists = f.strips->Lists();
  ASSERT_EQ(lists.folders.size(), 1u);
  EXPECT_EQ(lists.folders[0], (ListEntry{"Tools", "C:\\Tools\\"}));
  ASSERT_EQ(lists.groups.size(), 2u);
  EXPECT_EQ(lists.groups[1].name, "Play");
  EXPECT_EQ(lists.lastActiveGroup, 1);
  // A store without LastActiveGroup (as after the configuration program's
  // Apply) keeps the number held in memory.
  ASSERT_TRUE(f.tree.OpenRoot("Software\\Orvenset\\Tessaro"));
  f.tree.EraseSection("Groups");
  f.tree.CloseRoot();
  f.panel->BuildPanel();
  lists = f.strips->Lists();
  ASSERT_EQ(lists.groups.size(), 1u);
  EXPECT_EQ(lists.groups[0].name, "Programs");
  EXPECT_EQ(lists.lastActiveGroup, 1);
}

TEST(PanelBuildTest, AStoreWithoutMenuButWidthTakesTheWidestMeasuredSoFar) {
  PanelFixture f;
  f.Start();
  EXPECT_EQ(f.panel->settings().MenuButWidth, 60);
  f.strips->context.metrics.MaxMenuButWidth = 93;  // as a folder strip measures it
  f.panel->BuildPanel();
  EXPECT_EQ(f.panel->settings().MenuButWidth, 93);
  EXPECT_EQ(f.panel->metrics().MenuButWidth, 93);
  f.tree.SetText("Appearance", "MenuButWidth", "70");
  f.panel->BuildPanel();
  EXPECT_EQ(f.panel->metrics().MenuButWidth, 70);
}

// Stored sizes are 96-DPI pixels: scaled for use, kept as they are in the settings.
TEST(PanelBuildTest, At144DpiStoredSizesAreScaledForUseAndStoredUnscaled) {
  PanelFixture f;
  f.ui.screen_.dpi = 144;
  f.tree.SetText("Appearance", "GroupButWidth", "100");
  f.tree.SetText("Appearance", "sbIconSize", "32");
  f.Start();
  EXPECT_EQ(f.panel->metrics().GroupButWidth, 150);
  EXPECT_EQ(f.panel->metrics().sbIconSize, 48);
  EXPECT_EQ(f.panel->metrics().MenuButWidth, 90);
  f.strips->context.metrics.MaxMenuButWidth = 93;  // as a folder strip keeps it: 140 on this screen
  f.panel->BuildPanel();
  EXPECT_EQ(f.panel->settings().MenuButWidth, 93);
  EXPECT_EQ(f.panel->metrics().MenuButWidth, 140);
  EXPECT_EQ(f.panel->settings().GroupButWidth, 100);
  EXPECT_EQ(f.panel->settings().sbIconSize, 32);
}

TEST(PanelBuildTest, ChecksTheMenuAndStaysOnTopAsStored) {
  for (const bool on : {true, false}) {
    PanelFixture f;
    f.tree.SetText("Appearance", "OnTop", on ? "1" : "0");
    f.tree.SetText("Appearance", "AutoHidePanel", on ? "0" : "1");
    f.Start();
    EXPECT_EQ(f.panel->menu().MenuItemOnTop.checked(), on);
    EXPECT_EQ(f.panel->menu().miAutohide.checked(), !on);
    EXPECT_EQ(f.form().stay_on_top(), on);
  }
}

TEST(PanelBuildTest, TakesCaptionsFromTheLanguagePack) {
  PanelFixture f;
  f.Start();
  const PanelMenu& menu = f.panel->menu();
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
  const std::vector<std::pair<const MenuItem*, const char*>> expected = {
      {&menu.MenuItemOnTop, "Pack on top"},
      {&menu.miAutohide, "Pack hide"},
      {&menu.MenuItemRefresh, "Pack refresh"},
      {&menu.MenuItemConfig, "Pack config"},
      {&menu.Help1, "Pack help"},
      {&menu.miAbout, "Pack about"},
      {&menu.miHelp, "Pack contents"},
      {&menu.miWebsite, "Pack web"},
      {&menu.MenuItemExit, "Pack close"}};
  for (const auto& [item, caption] : expected) EXPECT_EQ(item->caption(), caption);
  EXPECT_EQ(f.panel->TrayHint(), "Tessaro: Pack tray");
  EXPECT_EQ(f.langSource.Opened().front(),
            std::make_pair(THKEY::lgHKCU, std::string("Software\\Orvenset\\Tessaro\\Languages")));
}

TEST(PanelBuildTest, KeepsTheEnglishCaptionsWhenThePackCannotBeLoaded) {
  PanelFixture f;
  f.programDir = "/nonexistent/";
  f.Start();
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 1u);
  EXPECT_EQ(f.ui.dialogs_.boxes[0].text, "Error in language pack");
  EXPECT_EQ(f.ui.dialogs_.boxes[0].icon, BoxIcon::Information);
  EXPECT_EQ(f.ui.dialogs_.boxes[0].buttons, BoxButtons::Ok);
  MenuItem& menu = f.panel->menu().PopupMenuConf;
  std::vector<std::string> captions;
  for (std::size_t i = 0; i < menu.count(); ++i) captions.push_back(menu.item(i).caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"Always on top", "Auto hide", "Refresh", "Configuration...",
                                                "Help", "-", "Close Tessaro"}));
  MenuItem& help = f.panel->menu().Help1;
  ASSERT_EQ(help.count(), 3u);
  EXPECT_EQ(help.item(0).caption(), "About");
  EXPECT_EQ(help.item(1).caption(), "Help contents");
  EXPECT_EQ(help.item(2).caption(), "Web site...");
  EXPECT_EQ(f.panel->TrayHint(), "Tessaro: Click here to save clipboard");
  // The panel is built all the same.
  EXPECT_EQ(f.form().height(), 38);
}

TEST(PanelBuildTest, HidesTheTaskbarButtonWhenShown) {
  PanelFixture f;
  f.Start();
  EXPECT_EQ(f.ui.application_.taskbar_hides, 1);
}

TEST(PanelBuildTest, CloseSavesTheListsAndFlags) {
  PanelFixture f;
  f.Start();
  f.form().Close();
  EXPECT_TRUE(f.form().closed());
  EXPECT_EQ(f.tree.Text("", "Version"), "1.2.1");
  EXPECT_EQ(f.tree.Text("", "ProgramDir"), f.programDir);
  EXPECT_EQ(f.tree.Text("Groups", "NumGroups"), "1");
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "Name"), "Programs");
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "Hint"), "Programs");
  EXPECT_EQ(f.tree.Text("Groups", "LastActiveGroup"), "0");
  for (const char* flag : {"Start_menu", "Desktop_menu", "Favorites_menu", "Personal_menu", "Recent_menu",
                           "Templates_menu", "Disk_A_menu", "Disk_B_menu"}) {
    EXPECT_EQ(f.tree.Text("Dirs", flag), "1") << flag;
  }
}

// Five groups, the fifth with a hint stored as a number.
void StoreFiveGroupsWithABadFifth(MemoryKeyTree& tree) {
  tree.SetText("Groups", "NumGroups", "5");
  for (int n = 1; n <= 5; ++n) {
    const std::string section = "Groups\\Group" + std::to_string(n);
    tree.SetText(section, "Name", "G" + std::to_string(n));
    if (n < 5) tree.SetText(section, "Hint", "Hint " + std::to_string(n));
    tree.SetText(section, "NumItems", "1");
    tree.SetText(section, "Nam1", "L" + std::to_string(n));
    tree.SetText(section, "Item1", "C:\\l" + std::to_string(n) + ".exe");
  }
  tree.SetNonText("Groups\\Group5", "Hint");
}

TEST(PanelBuildTest, AListThatCannotBeReadWholeIsShownAsFarAsReadAndNeverSavedOver) {
  PanelFixture f;
  StoreFiveGroupsWithABadFifth(f.tree);
  f.Start();
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 1u);
  EXPECT_EQ(f.ui.dialogs_.boxes[0].text, "Invalid data type for 'Hint'");
  EXPECT_EQ(f.ui.dialogs_.boxes[0].icon, BoxIcon::Error);
  // The four groups read before the bad value reach the strips, and the
  // panel is built to the end.
  const StoredLists shown = f.strips->Lists();
  ASSERT_EQ(shown.groups.size(), 4u);
  EXPECT_EQ(shown.groups[3].name, "G4");
  EXPECT_EQ(shown.groups[3].links, (std::vector<ListEntry>{{"L4", "C:\\l4.exe"}}));
  EXPECT_EQ(f.strips->calls.back(), "RestoreActiveGroup");  // built to the end
  EXPECT_TRUE(f.form().visible());

  // An edit on the panel is not saved, and the person is told once why.
  f.panel->SaveLists();
  f.panel->SaveLists();
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 2u);
  EXPECT_EQ(f.ui.dialogs_.boxes[1].icon, BoxIcon::Warning);
  EXPECT_NE(f.ui.dialogs_.boxes[1].text.find("does not save them"), std::string::npos);
  // Neither Refresh nor the close writes over the store.
  f.Choose(f.panel->menu().MenuItemRefresh);
  f.form().Close();
  EXPECT_EQ(f.ui.dialogs_.boxes.size(), 3u);  // the load error again, at the rebuild
  EXPECT_EQ(f.tree.Text("Groups", "NumGroups"), "5");
  EXPECT_EQ(f.tree.Text("Groups\\Group5", "Name"), "G5");
  EXPECT_EQ(f.tree.Text("Groups\\Group5", "Item1"), "C:\\l5.exe");
  EXPECT_FALSE(f.tree.Text("", "Version").has_value());
}

// Refresh clears the strips before it reads the settings; when that read
// fails, neither the next Refresh nor the close saves the emptied strips.
TEST(PanelBuildTest, ARebuildWhoseSettingsCannotBeReadNeverSavesEmptyLists) {
  PanelFixture f;
  f.tree.SetText("Groups", "NumGroups", "1");
  f.tree.SetText("Groups\\Group1", "Name", "Work");
  f.tree.SetText("Groups\\Group1", "Hint", "Work");
  f.tree.SetText("Groups\\Group1", "NumItems", "1");
  f.tree.SetText("Groups\\Group1", "Nam1", "Editor");
  f.tree.SetText("Groups\\Group1", "Item1", "C:\\edit.exe");
  f.tree.SetText("Dirs", "NumDirs", "1");
  f.tree.SetText("Dirs", "Nam1", "Tools");
  f.tree.SetText("Dirs", "Dir1", "C:\\Tools\\");
  f.Start();
  ASSERT_TRUE(f.ui.dialogs_.boxes.empty());
  // A value the panel's own save does not write over.
  f.tree.SetNonText("Appearance", "AutoHideDelay");
  f.Choose(f.panel->menu().MenuItemRefresh);
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 1u);
  EXPECT_EQ(f.ui.dialogs_.boxes[0].text, "Invalid data type for 'AutoHideDelay'");
  f.Choose(f.panel->menu().MenuItemRefresh);
  f.form().Close();
  EXPECT_EQ(f.tree.Text("Groups", "NumGroups"), "1");
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "Item1"), "C:\\edit.exe");
  EXPECT_EQ(f.tree.Text("Dirs", "NumDirs"), "1");
  EXPECT_EQ(f.tree.Text("Dirs", "Dir1"), "C:\\Tools\\");
}

TEST(PanelBuildTest, SavesAgainOnceTheListsCanBeReadWhole) {
  PanelFixture f;
  StoreFiveGroupsWithABadFifth(f.tree);
  f.Start();
  f.tree.SetText("Groups\\Group5", "Hint", "Hint 5");
  f.Choose(f.panel->menu().MenuItemRefresh);
  EXPECT_EQ(f.strips->Lists().groups.size(), 5u);
  f.form().Close();
  EXPECT_EQ(f.tree.Text("", "Version"), "1.2.1");
  EXPECT_EQ(f.tree.Text("Groups", "NumGroups"), "5");
  EXPECT_EQ(f.ui.dialogs_.boxes.size(), 1u);  // only the first load's error
}

}  // namespace
}  // namespace tessaro
