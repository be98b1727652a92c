// The commands of the panel's popup menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/doubles/panel_fixture.h"
#include "tests/doubles/panel_paint_recorder.h"

namespace tessaro {
namespace {

struct PanelMenuTest : testing::Test {
  std::string ConfigExe() const { return f.programDir + "config.exe"; }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : f.ui.dialogs_.boxes) texts.push_back(box.text);
    return texts;
  }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(f.strips->calls.begin(), f.strips->calls.end(), call));
  }

  PanelFixture f;
};

TEST_F(PanelMenuTest, AlwaysOnTopAndAutoHideToggleTheirFlagsForTheNextSave) {
  f.Start();
  PanelMenu& menu = f.panel->menu();
  f.Choose(menu.MenuItemOnTop);
  EXPECT_FALSE(menu.MenuItemOnTop.checked());
  EXPECT_FALSE(f.panel->settings().OnTop);
  EXPECT_FALSE(f.form().stay_on_top());
  f.Choose(menu.miAutohide);
  EXPECT_FALSE(menu.miAutohide.checked());
  EXPECT_FALSE(f.panel->settings().AutoHidePanel);
  EXPECT_FALSE(f.tree.Text("Appearance", "OnTop").has_value());  // nothing written yet
  f.Choose(menu.MenuItemExit);
  EXPECT_EQ(f.tree.Text("Appearance", "OnTop"), "0");
  EXPECT_EQ(f.tree.Text("Appearance", "AutoHidePanel"), "0");
}

TEST_F(PanelMenuTest, RefreshSavesThenRebuilds) {
  f.Start();
  f.registry.ClearLog();
  f.strips->calls.clear();
  f.tree.SetText("Appearance", "sbIconSize", "32");
  f.Choose(f.panel->menu().MenuItemRefresh);
  const auto& log = f.registry.Log();
  const auto firstWrite =
      std::find_if(log.begin(), log.end(), [](const std::string& e) { return e.starts_with("write"); });
  // The save looks at its journal first; the rebuild's reads start with the settings.
  const auto firstRead = std::find_if(log.begin(), log.end(),
                                      [](const std::string& e) { return e.starts_with("read Appearance"); });
  EXPECT_LT(firstWrite, firstRead);
  EXPECT_EQ(f.strips->calls.front(), "Clear");
  EXPECT_EQ(f.form().height(), 54);
}

TEST_F(PanelMenuTest, ConfigurationStartsTheProgramWaitsAndRebuildsWhenAsked) {
  f.ui.screen_.taskbar = Rect{0, 738, 1024, 768};
  f.Start();
  f.form().RaiseMouseUp(MouseButton::Left, 0, 3, 3);
  auto recorder = std::make_unique<PanelPaintRecorder>(f.form());
  PanelPaintRecorder& window = *recorder;
  f.form().AttachFormPeer(std::move(recorder));
  f.tree.SetText("", "NeedRefresh", "1");
  f.strips->calls.clear();
  f.Choose(f.panel->menu().MenuItemConfig);
  // Collapsed to the stub first, expanded again at the end.
  ASSERT_EQ(window.widths.size(), 22u);
  EXPECT_EQ(window.widths[10], 10);
  EXPECT_EQ(window.widths.back(), 1024);
  ASSERT_EQ(f.shell.starts.size(), 1u);
  EXPECT_EQ(f.shell.starts[0].commandLine, "\"" + ConfigExe() + "\"");
  EXPECT_FALSE(f.shell.starts[0].hidden);
  EXPECT_EQ(f.shell.log, (std::vector<std::string>{"start", "wait idle", "wait exit", "close"}));
  EXPECT_EQ(f.strips->calls.front(), "Clear");  // full rebuild
  EXPECT_FALSE(f.panel->Hidden());
  EXPECT_EQ(f.form().width(), 1024);
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
}

TEST_F(PanelMenuTest, ConfigurationWithoutNeedRefreshReloadsOnlyTheSettings) {
  f.ui.screen_.taskbar = Rect{0, 738, 1024, 768};
  f.Start();
  ASSERT_EQ(f.FormRect(), (Rect{0, 700, 10, 738}));
  f.shell.on_start = [this] {
    f.tree.SetText("", "NeedRefresh", "0");
    f.tree.SetText("Appearance", "sbIconSize", "32");
    f.tree.SetText("Appearance", "NoneBckgrnd", "0");
    f.tree.SetText("Appearance", "BackBMPName", "C:\\gone.bmp");
  };
  f.strips->calls.clear();
  f.Choose(f.panel->menu().MenuItemConfig);
  EXPECT_EQ(f.strips->calls,
            (std::vector<std::string>{"LayoutGroups", "LayoutFolderButtons", "LayoutAllLinks"}));
  // Taller by 16, lower edge kept; left and width as before the slide.
  EXPECT_EQ(f.FormRect(), (Rect{0, 684, 1024, 738}));
  EXPECT_EQ(f.panel->metrics().sbIconSize, 32);
  EXPECT_TRUE(f.panel->settings().NoneBckgrnd);
}

// The configuration program reads what the panel's menu changed, and what it
// applies to the two toggles shows on the panel at once.
TEST_F(PanelMenuTest, TheMenuTogglesGoToAndComeBackFromTheConfigurationProgram) {
  const struct {
    bool toggleOnPanel;  // both items chosen on the panel first
    const char* storedOnTop;
    const char* storedAutoHide;
  } cases[] = {{true, "1", "1"}, {true, "0", "0"}, {false, "0", "1"}, {false, "1", "0"}};
  for (const auto& c : cases) {
    PanelFixture g;
    g.Start();
    PanelMenu& menu = g.panel->menu();
    if (c.toggleOnPanel) {
      g.Choose(menu.MenuItemOnTop);
      g.Choose(menu.miAutohide);
    }
    const std::string panelValue = c.toggleOnPanel ? "0" : "1";
    std::optional<std::string> seenOnTop, seenAutoHide;
    g.shell.on_start = [&] {
      seenOnTop = g.tree.Text("Appearance", "OnTop");
      seenAutoHide = g.tree.Text("Appearance", "AutoHidePanel");
      g.tree.SetText("", "NeedRefresh", "0");
      g.tree.SetText("Appearance", "OnTop", c.storedOnTop);
      g.tree.SetText("Appearance", "AutoHidePanel", c.storedAutoHide);
    };
    g.Choose(menu.MenuItemConfig);
    EXPECT_EQ(seenOnTop, panelValue) << c.storedOnTop << c.storedAutoHide;
    EXPECT_EQ(seenAutoHide, panelValue) << c.storedOnTop << c.storedAutoHide;
    const bool onTop = c.storedOnTop[0] == '1';
    const bool autoHide = c.storedAutoHide[0] == '1';
    EXPECT_EQ(menu.MenuItemOnTop.checked(), onTop) << c.storedOnTop;
    EXPECT_TRUE(g.form().stay_on_top());  // the open panel stays above in any case
    g.panel->Slide(false);
    EXPECT_EQ(g.form().stay_on_top(), onTop) << c.storedOnTop;
    EXPECT_EQ(g.panel->settings().OnTop, onTop) << c.storedOnTop;
    EXPECT_EQ(menu.miAutohide.checked(), autoHide) << c.storedAutoHide;
    EXPECT_EQ(g.panel->settings().AutoHidePanel, autoHide) << c.storedAutoHide;
  }
}

// The light reload keeps the window at the edge it is docked at: with a new
// height, a bottom panel keeps its lower edge and a top panel its top, whatever
// edge the store names now.
TEST_F(PanelMenuTest, ALightReloadWithAChangedEdgeLeavesTheWindowWhereItIs) {
  for (const bool startAtTop : {false, true}) {
    PanelFixture g;
    g.tree.SetText("Appearance", "PanelTop", startAtTop ? "1" : "0");
    g.Start();
    const Rect before = g.FormRect();
    g.shell.on_start = [&] {
      g.tree.SetText("Appearance", "PanelTop", startAtTop ? "0" : "1");
      g.tree.SetText("Appearance", "sbIconSize", "32");  // 16 pixels taller
    };
    g.Choose(g.panel->menu().MenuItemConfig);
    const int top = startAtTop ? before.top : before.bottom - 54;
    EXPECT_EQ(g.FormRect(), (Rect{before.left, top, before.left + 1024, top + 54})) << startAtTop;
    EXPECT_EQ(g.panel->metrics().PanelTop, startAtTop) << startAtTop;  // links grow from the docked edge
    g.Choose(g.panel->menu().MenuItemRefresh);
    EXPECT_EQ(g.form().top(), startAtTop ? 768 - 54 : 0) << startAtTop;
  }
}

TEST_F(PanelMenuTest, AMissingConfigurationProgramIsReported) {
  f.shell.processCreated = false;
  f.Start();
  const int hides = f.ui.application_.taskbar_hides;
  f.strips->calls.clear();
  f.Choose(f.panel->menu().MenuItemConfig);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Cannot start: " + ConfigExe()}));
  EXPECT_EQ(f.ui.application_.taskbar_hides, hides + 1);
  EXPECT_TRUE(f.strips->calls.empty());
  EXPECT_FALSE(f.panel->Hidden());  // expanded in every case
}

TEST_F(PanelMenuTest, AboutStartsTheConfigurationProgramWithoutWaiting) {
  f.Start();
  f.Choose(f.panel->menu().miAbout);
  ASSERT_EQ(f.shell.starts.size(), 1u);
  EXPECT_EQ(f.shell.starts[0].commandLine, "\"" + ConfigExe() + "\" /about");
  EXPECT_EQ(f.shell.log, (std::vector<std::string>{"start", "close"}));
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
  f.shell.processCreated = false;
  f.Choose(f.panel->menu().miAbout);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Cannot start: " + ConfigExe()}));
}

TEST_F(PanelMenuTest, HelpAndWebSiteOpenWithTheShellAndReportFailures) {
  const struct {
    MenuItem& (*item)(PanelMenu&);
    std::string target;
    std::string failure;
  } cases[] = {
      {[](PanelMenu& m) -> MenuItem& { return m.miHelp; }, PanelFixture::PackDir() + "HELP\\tessaro.htm",
       "No help page "},
      {[](PanelMenu& m) -> MenuItem& { return m.miWebsite; }, TESSARO_WEBSITE, "No web site "},
  };
  for (const auto& c : cases) {
    PanelFixture g;
    g.Start();
    const int hides = g.ui.application_.taskbar_hides;
    g.Choose(c.item(g.panel->menu()));
    ASSERT_EQ(g.shell.opens.size(), 1u);
    EXPECT_EQ(g.shell.opens[0].verb, "open");
    EXPECT_EQ(g.shell.opens[0].file, c.target);
    EXPECT_EQ(g.shell.opens[0].owner, 77u);  // the panel window
    EXPECT_TRUE(g.ui.dialogs_.boxes.empty());
    EXPECT_EQ(g.ui.application_.taskbar_hides, hides + 1);
    g.shell.openResult = 2;  // file not found
    g.Choose(c.item(g.panel->menu()));
    ASSERT_EQ(g.ui.dialogs_.boxes.size(), 2u);  // the shell's reason, then ours
    EXPECT_EQ(g.ui.dialogs_.boxes[1].text, c.failure + c.target);
  }
}

TEST_F(PanelMenuTest, CloseTessaroSavesAndCloses) {
  f.Start();
  f.Choose(f.panel->menu().MenuItemExit);
  EXPECT_TRUE(f.form().closed());
  EXPECT_FALSE(f.form().visible());
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "Name"), "Programs");
}

TEST_F(PanelMenuTest, ARegistryErrorStopsTheCommandAndThePanelStaysUsable) {
  f.Start();
  f.tree.FailSetting("", "Version");
  f.strips->calls.clear();
  f.Choose(f.panel->menu().MenuItemRefresh);
  EXPECT_TRUE(f.strips->calls.empty());  // the rebuild after the failed save never ran
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 1u);
  EXPECT_EQ(f.ui.dialogs_.boxes[0].text, "Failed to set data for 'Version'");
  EXPECT_EQ(f.ui.dialogs_.boxes[0].icon, BoxIcon::Error);
  EXPECT_EQ(f.ui.dialogs_.boxes[0].title, "Tessaro");
  f.form().RaiseMouseUp(MouseButton::Left, 0, 3, 3);
  EXPECT_FALSE(f.panel->Hidden());
  f.Choose(f.panel->menu().MenuItemOnTop);
  EXPECT_FALSE(f.panel->settings().OnTop);
}

TEST_F(PanelMenuTest, ShowsItemPropertiesAtTheContextMenuPointOwnedByTheApplicationWindow) {
  f.Start();
  f.strips->context.metrics.ContextMenuPoint = {12, 700};
  f.panel->ShowItemProperties("C:\\x.txt");
  EXPECT_EQ(f.shell.log, (std::vector<std::string>{"menu C:\\x.txt 99 12,700"}));
}

}  // namespace
}  // namespace tessaro
