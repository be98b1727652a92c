// Collapsing and expanding: Slide's steps, the mouse on the panel's surface
// and the auto-hide timer.

#include <gtest/gtest.h>

#include "tests/doubles/panel_fixture.h"
#include "tests/doubles/panel_paint_recorder.h"

namespace tessaro {
namespace {

std::vector<int> Range(int from, int to, int step) {
  std::vector<int> values;
  for (int v = from; step > 0 ? v <= to : v >= to; v += step) values.push_back(v);
  return values;
}

struct PanelSlideTest : testing::Test {
  void Start() {
    f.Start();
    auto recorder = std::make_unique<PanelPaintRecorder>(f.form());
    window = recorder.get();
    f.form().AttachFormPeer(std::move(recorder));
  }
  void Click(MouseButton button = MouseButton::Left) { f.form().RaiseMouseUp(button, 0, 3, 3); }
  // A mouse move over the surface with the cursor at that screen point.
  void MoveTo(Point cursor) {
    f.ui.screen_.cursor = cursor;
    f.form().RaiseMouseMove(0, cursor.x - f.form().left(), cursor.y - f.form().top());
  }

  PanelFixture f;
  PanelPaintRecorder* window = nullptr;
};

TEST_F(PanelSlideTest, ExpandsAndCollapsesIn100PixelStepsWithTheLeftEdgeFixed) {
  f.ui.screen_.taskbar = Rect{0, 738, 1024, 768};
  Start();
  f.panel->Slide(true);
  std::vector<int> expanding = Range(110, 1010, 100);
  expanding.push_back(1024);
  EXPECT_EQ(window->widths, expanding);
  EXPECT_FALSE(f.panel->Hidden());
  EXPECT_EQ(f.FormRect(), (Rect{0, 700, 1024, 738}));
  window->widths.clear();
  f.panel->Slide(false);
  std::vector<int> collapsing = Range(924, 24, -100);
  collapsing.push_back(10);
  EXPECT_EQ(window->widths, collapsing);
  EXPECT_TRUE(f.panel->Hidden());
  EXPECT_EQ(f.FormRect(), (Rect{0, 700, 10, 738}));
  EXPECT_FALSE(f.panel->Sliding());
}

// The stub, the steps and the height (icon 24 + folder row 23 + 11) are the
// 96-DPI sizes scaled by 1.5, rounded.
TEST_F(PanelSlideTest, At144DpiTheStubAndTheStepsAreScaled) {
  f.ui.screen_.dpi = 144;
  f.ui.screen_.taskbar = Rect{0, 738, 1024, 768};
  Start();
  EXPECT_EQ(f.FormRect(), (Rect{0, 680, 15, 738}));
  f.panel->Slide(true);
  std::vector<int> expanding = Range(165, 915, 150);
  expanding.push_back(1024);
  EXPECT_EQ(window->widths, expanding);
  window->widths.clear();
  f.panel->Slide(false);
  std::vector<int> collapsing = Range(874, 124, -150);
  collapsing.push_back(15);
  EXPECT_EQ(window->widths, collapsing);
  EXPECT_EQ(f.FormRect(), (Rect{0, 680, 15, 738}));
}

TEST_F(PanelSlideTest, ADpiChangeBuildsThePanelAnewAtTheNewSizeOpenOrCollapsedAsItWas) {
  f.ui.screen_.taskbar = Rect{0, 738, 1024, 768};
  Start();
  EXPECT_EQ(f.FormRect(), (Rect{0, 700, 10, 738}));
  f.ui.screen_.dpi = 144;
  f.form().RaiseDpiChanged();
  EXPECT_EQ(f.FormRect(), (Rect{0, 680, 15, 738}));
  f.panel->Slide(true);
  f.ui.screen_.dpi = 120;
  f.form().RaiseDpiChanged();
  EXPECT_EQ(f.FormRect(), (Rect{0, 690, 1024, 738}));  // 20 + 19 + 9 high
  EXPECT_FALSE(f.panel->Hidden());
}

TEST_F(PanelSlideTest, AWidthAtTheTargetMakesNoStepButStillSetsHidden) {
  f.ui.screen_.screen_size = {10, 768};  // FullWidth 10
  Start();
  f.panel->Slide(true);
  EXPECT_TRUE(window->widths.empty());
  EXPECT_FALSE(f.panel->Hidden());
  EXPECT_EQ(window->repaints, 1);
  f.panel->Slide(false);
  EXPECT_TRUE(window->widths.empty());
  EXPECT_TRUE(f.panel->Hidden());
}

TEST_F(PanelSlideTest, WithoutAlwaysOnTopOnlyTheOpenPanelStaysOnTop) {
  for (const bool onTop : {true, false}) {
    PanelFixture g;
    g.tree.SetText("Appearance", "OnTop", onTop ? "1" : "0");
    g.Start();
    EXPECT_EQ(g.form().stay_on_top(), onTop);
    g.panel->Slide(true);
    EXPECT_TRUE(g.form().stay_on_top());
    g.panel->Slide(false);
    EXPECT_EQ(g.form().stay_on_top(), onTop);
  }
}

TEST_F(PanelSlideTest, ALeftClickTogglesOtherButtonsOpenTheMenuAtTheCursor) {
  f.tree.SetText("Appearance", "AutoHidePanel", "0");
  Start();
  Click();
  EXPECT_FALSE(f.panel->Hidden());
  Click();
  EXPECT_TRUE(f.panel->Hidden());
  f.ui.screen_.cursor = {4, 740};
  for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) Click(button);
  ASSERT_EQ(f.ui.popups.size(), 2u);
  EXPECT_EQ(f.ui.popups[0].menu, &f.panel->menu().PopupMenuConf);
  EXPECT_EQ(f.ui.popups[1].point, (Point{4, 740}));
  EXPECT_TRUE(f.panel->Hidden());
}

TEST_F(PanelSlideTest, AMoveOverTheStubExpandsOnlyWithShowPanelOnMouseMove) {
  for (const bool show : {true, false}) {
    PanelFixture g;
    g.tree.SetText("Appearance", "ShowPanelOnMouseMove", show ? "1" : "0");
    g.Start();
    g.form().RaiseMouseMove(0, 2, 2);
    EXPECT_EQ(g.panel->Hidden(), !show);
    EXPECT_EQ(HeadlessUi::PeerOf(g.form()).focus_calls, 1);
    EXPECT_EQ(g.panel->AutoHideTimer(), nullptr);  // the panel was collapsed at the move
  }
}

TEST_F(PanelSlideTest, CollapsesAtTheFirstTickAfterTheDelayWithTheCursorOutside) {
  f.tree.SetText("Appearance", "AutoHideDelay", "3000");
  Start();
  Click();
  MoveTo({500, 750});
  ASSERT_NE(f.panel->AutoHideTimer(), nullptr);
  f.ui.screen_.cursor = {500, 300};  // left the window at once
  f.ui.Advance(2999);
  EXPECT_FALSE(f.panel->Hidden());
  f.ui.Advance(1);
  EXPECT_TRUE(f.panel->Hidden());
  EXPECT_EQ(f.panel->AutoHideTimer(), nullptr);
  EXPECT_EQ(f.ui.running_timers(), 0);
}

TEST_F(PanelSlideTest, ACursorResstingInsideKeepsThePanelOpenUntilTheNextTickOutside) {
  f.tree.SetText("Appearance", "AutoHideDelay", "3000");
  Start();
  Click();
  MoveTo({500, 750});
  // Resting on a link button: inside the window, no move of the surface.
  f.ui.Advance(4000);
  EXPECT_FALSE(f.panel->Hidden());
  f.ui.screen_.cursor = {500, 100};
  f.ui.Advance(1999);
  EXPECT_FALSE(f.panel->Hidden());
  f.ui.Advance(1);  // 6000
  EXPECT_TRUE(f.panel->Hidden());
}

TEST_F(PanelSlideTest, EveryMoveRestartsTheFullDelay) {
  f.tree.SetText("Appearance", "AutoHideDelay", "3000");
  Start();
  Click();
  MoveTo({500, 750});
  Timer* timer = f.panel->AutoHideTimer();
  f.ui.Advance(2000);
  MoveTo({600, 750});
  EXPECT_EQ(f.panel->AutoHideTimer(), timer);  // reused
  f.ui.screen_.cursor = {0, 0};
  f.ui.Advance(2999);
  EXPECT_FALSE(f.panel->Hidden());
  f.ui.Advance(1);
  EXPECT_TRUE(f.panel->Hidden());
}

TEST_F(PanelSlideTest, OnlyAPointStrictlyInsideTheWindowKeepsItOpen) {
  // Window 0,700 .. 1024,738.
  const struct {
    Point cursor;
    bool staysOpen;
  } cases[] = {{{1, 701}, true},     {{1022, 736}, true}, {{0, 720}, false},  {{1023, 720}, true},
               {{1024, 720}, false}, {{500, 700}, false}, {{500, 737}, true}, {{500, 738}, false}};
  for (const auto& c : cases) {
    PanelFixture g;
    g.ui.screen_.taskbar = Rect{0, 738, 1024, 768};
    g.tree.SetText("Appearance", "AutoHideDelay", "100");
    g.Start();
    g.form().RaiseMouseUp(MouseButton::Left, 0, 3, 3);
    g.form().RaiseMouseMove(0, 5, 5);
    g.ui.screen_.cursor = c.cursor;
    g.ui.Advance(100);
    EXPECT_EQ(!g.panel->Hidden(), c.staysOpen) << c.cursor.x << "," << c.cursor.y;
  }
}

TEST_F(PanelSlideTest, ThePanelsTopRowCountsAsOutsideAtTheScreensTop) {
  f.tree.SetText("Appearance", "PanelTop", "1");
  f.tree.SetText("Appearance", "AutoHideDelay", "100");
  Start();
  ASSERT_EQ(f.form().top(), 0);
  Click();
  MoveTo({300, 0});
  f.ui.Advance(100);
  EXPECT_TRUE(f.panel->Hidden());
}

TEST_F(PanelSlideTest, NoTimerWhenAutoHideIsOffAndTicksDoNothingWhileItIsOff) {
  f.tree.SetText("Appearance", "AutoHidePanel", "0");
  Start();
  Click();
  MoveTo({500, 750});
  EXPECT_EQ(f.panel->AutoHideTimer(), nullptr);
  // Switched on, armed, then off again: the timer stays and does nothing.
  f.Choose(f.panel->menu().miAutohide);
  MoveTo({500, 750});
  ASSERT_NE(f.panel->AutoHideTimer(), nullptr);
  f.Choose(f.panel->menu().miAutohide);
  f.ui.screen_.cursor = {0, 0};
  f.ui.Advance(10 * 3000);
  EXPECT_FALSE(f.panel->Hidden());
  EXPECT_EQ(f.ui.running_timers(), 1);
  f.Choose(f.panel->menu().miAutohide);
  f.ui.Advance(3000);
  EXPECT_TRUE(f.panel->Hidden());
  EXPECT_EQ(f.ui.running_timers(), 0);
}

TEST_F(PanelSlideTest, ARebuildLeavesHiddenAndTheTimerAlone) {
  Start();
  Click();
  MoveTo({500, 750});
  Timer* timer = f.panel->AutoHideTimer();
  f.panel->BuildPanel();
  EXPECT_FALSE(f.panel->Hidden());
  EXPECT_EQ(f.form().width(), 1024);
  EXPECT_EQ(f.panel->AutoHideTimer(), timer);
}

}  // namespace
}  // namespace tessaro
