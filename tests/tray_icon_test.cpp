// TTrayIcon: what it asks of the shell, its tooltip cut and its message
// dispatch, on a recording peer.

#include "panel/components/tray_icon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/doubles/tray_recording_peer.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

struct TrayIconTest : testing::Test {
  TrayIconTest() {
    auto recording = std::make_unique<RecordingTrayPeer>(log);
    peer = recording.get();
    tray = std::make_unique<TTrayIcon>(ui);
    tray->AttachPeer(std::move(recording));
    tray->set_on_click([this](TTrayIcon&) { events.push_back("click"); });
    tray->set_on_dbl_click([this](TTrayIcon&) { events.push_back("double"); });
  }
  void Mouse(unsigned mouseMessage) { EXPECT_TRUE(tray->TrayWndProc(kTrayCallback, 0, mouseMessage)); }

  HeadlessUi ui;
  std::vector<std::string> log;
  std::vector<std::string> events;
  RecordingTrayPeer* peer = nullptr;
  std::unique_ptr<TTrayIcon> tray;
};

TEST_F(TrayIconTest, ToolTipKeepsItsFirst62Characters) {
  const std::string sixtyTwo(62, 'x');
  const struct {
    std::string given;
    std::string kept;
  } cases[] = {
      {"", ""},
      {sixtyTwo, sixtyTwo},
      {sixtyTwo + "y", sixtyTwo},
      {std::string(61, 'x') + "\xC3\xA9\xC3\xA9",
       std::string(61, 'x') + "\xC3\xA9"},  // characters, not bytes
  };
  for (const auto& c : cases) {
    tray->SetToolTip(c.given);
    EXPECT_EQ(tray->ToolTip(), c.kept);
  }
}

TEST_F(TrayIconTest, ChangesWhileInactiveAreOnlyStoredAndShownAtTheNextAdd) {
  tray->SetIcon("Tray");
  tray->SetToolTip("Tessaro: hello");
  EXPECT_TRUE(log.empty());
  tray->SetActive(true);
  tray->SetActive(true);  // the same value: no second add
  EXPECT_EQ(log, (std::vector<std::string>{"add Tray|Tessaro: hello"}));
  tray->SetToolTip("Tessaro: again");
  tray->SetIcon("Other");
  tray->SetActive(false);
  tray->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"add Tray|Tessaro: hello", "modify Tray|Tessaro: again",
                                           "modify Other|Tessaro: again", "delete Other|Tessaro: again"}));
}

// Loaded active before its picture and tooltip: the add goes out empty, and
// the posted message applies whatever tooltip was set by then.
TEST_F(TrayIconTest, AnEmptyTooltipAtTheAddIsAppliedLaterThroughThePostedMessage) {
  tray->SetActive(true);
  tray->SetIcon("Tray");
  EXPECT_EQ(log, (std::vector<std::string>{"add |", "post refresh", "modify Tray|"}));
  log.clear();
  tray->SetToolTip("Tessaro: Click here");
  EXPECT_TRUE(tray->TrayWndProc(kTrayRefreshTip, 0, 0));
  EXPECT_EQ(log,
            (std::vector<std::string>{"modify Tray|Tessaro: Click here", "modify Tray|Tessaro: Click here"}));
}

TEST_F(TrayIconTest, ShellFailuresAreNeitherShownNorRetried) {
  peer->shell_answer = false;
  tray->SetToolTip("tip");
  tray->SetActive(true);
  tray->SetToolTip("tip 2");
  EXPECT_EQ(log, (std::vector<std::string>{"add |tip", "modify |tip 2"}));
  EXPECT_TRUE(ui.dialogs_.boxes.empty());
}

TEST_F(TrayIconTest, MessageDispatch) {
  MenuItem popup;
  popup.Add("Close");
  tray->SetPopupMenu(&popup);
  ui.screen_.cursor = {1013, 758};
  const struct {
    unsigned message;
    std::intptr_t mouse;
    bool handled;
    std::vector<std::string> events;
    std::size_t popups;
  } cases[] = {
      {kTrayCallback, kTrayLeftUp, true, {"click"}, 0},
      {kTrayCallback, kTrayLeftDoubleClick, true, {"double"}, 0},
      {kTrayCallback, kTrayRightUp, true, {}, 1},
      {kTrayCallback, 0x0200, true, {}, 0},  // a move
      {kTrayCallback, 0x0201, true, {}, 0},  // left button down
      {kTrayCallback, 0x0204, true, {}, 0},  // right button down
      {0x0010, kTrayLeftUp, false, {}, 0},   // WM_CLOSE: the default procedure's
  };
  for (const auto& c : cases) {
    events.clear();
    ui.popups.clear();
    EXPECT_EQ(tray->TrayWndProc(c.message, 0, c.mouse), c.handled) << c.mouse;
    EXPECT_EQ(events, c.events) << c.mouse;
    EXPECT_EQ(ui.popups.size(), c.popups) << c.mouse;
  }
}

TEST_F(TrayIconTest, DoubleClickReportsBothReleasesAroundIt) {
  Mouse(kTrayLeftUp);
  Mouse(kTrayLeftDoubleClick);
  Mouse(kTrayLeftUp);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "double", "click"}));
}

TEST_F(TrayIconTest, RightClickBringsThePanelForwardHandlesMessagesThenShowsTheMenuAtTheCursor) {
  MenuItem popup;
  popup.Add("Close");
  tray->SetPopupMenu(&popup);
  ui.screen_.cursor = {1013, 758};
  ui.application_.on_process_messages = [this] { log.push_back("messages"); };
  std::vector<std::string> rightClicks;
  tray->set_on_right_click([&](TTrayIcon& sender, MouseButton button, ShiftState shift, int x, int y) {
    EXPECT_EQ(&sender, tray.get());
    EXPECT_EQ(button, MouseButton::Right);
    EXPECT_EQ(shift, 0u);
    rightClicks.push_back(std::to_string(x) + "," + std::to_string(y) + " after " +
                          std::to_string(ui.popups.size()) + " menu");
  });
  Mouse(kTrayRightUp);
  EXPECT_EQ(log, (std::vector<std::string>{"foreground", "messages"}));
  ASSERT_EQ(ui.popups.size(), 1u);
  EXPECT_EQ(ui.popups[0].menu, &popup);
  EXPECT_EQ(ui.popups[0].point.x, 1013);
  EXPECT_EQ(ui.popups[0].point.y, 758);
  EXPECT_EQ(rightClicks, (std::vector<std::string>{"1013,758 after 1 menu"}));
}

TEST_F(TrayIconTest, RightClickWithoutMenuOrHandlerDoesNothing) {
  Mouse(kTrayRightUp);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(ui.popups.empty());
  EXPECT_EQ(ui.application_.process_messages_calls, 0);
}

TEST_F(TrayIconTest, EventsWithoutHandlersDoNothing) {
  tray->set_on_click(nullptr);
  tray->set_on_dbl_click(nullptr);
  Mouse(kTrayLeftUp);
  Mouse(kTrayLeftDoubleClick);
  EXPECT_TRUE(events.empty());
}

TEST_F(TrayIconTest, ATaskbarRestartAddsAShownIconAgain) {
  tray->SetToolTip("tip");
  tray->TaskbarCreated();
  EXPECT_TRUE(log.empty());
  tray->SetActive(true);
  tray->TaskbarCreated();
  EXPECT_EQ(log, (std::vector<std::string>{"add |tip", "add |tip"}));
}

// A balloon goes out only for a shown icon, as its own record: the tip and
// picture are not sent with it. Its title and text are cut, in characters,
// to the balloon's fields.
TEST_F(TrayIconTest, ABalloonIsShownOnlyOverAShownIconAndCutToItsFields) {
  tray->SetIcon("Tray");
  tray->SetToolTip("tip");
  EXPECT_FALSE(tray->ShowBalloon("note.txt", "Characters saved: 4"));
  EXPECT_TRUE(log.empty());
  tray->SetActive(true);
  log.clear();
  const std::string e = "\xC3\xA9";  // one character, two bytes
  std::string longTitle;
  std::string longText;
  for (int i = 0; i < 70; ++i) longTitle += e;
  for (int i = 0; i < 300; ++i) longText += e;
  std::string title63;
  std::string text255;
  for (int i = 0; i < 63; ++i) title63 += e;
  for (int i = 0; i < 255; ++i) text255 += e;
  const struct {
    std::string title;
    std::string text;
    bool shellAnswer;
    std::string record;
  } cases[] = {
      {"note.txt", "Characters saved: 4", true, "balloon note.txt|Characters saved: 4"},
      {"note.txt", "line one\nline two", true, "balloon note.txt|line one\nline two"},
      {longTitle, longText, true, "balloon " + title63 + "|" + text255},
      {title63, text255, true, "balloon " + title63 + "|" + text255},
      {"", "", true, "balloon |"},
      {"note.txt", "refused", false, "balloon note.txt|refused"},
  };
  for (const auto& c : cases) {
    log.clear();
    peer->shell_answer = c.shellAnswer;
    EXPECT_EQ(tray->ShowBalloon(c.title, c.text), c.shellAnswer);
    EXPECT_EQ(log, std::vector<std::string>{c.record});
  }
  EXPECT_EQ(tray->ToolTip(), "tip");
  tray->SetActive(false);
  log.clear();
  EXPECT_FALSE(tray->ShowBalloon("note.txt", "after"));
  EXPECT_TRUE(log.empty());
}

TEST_F(TrayIconTest, TheIconPointIsTheMiddleOfItsRectangleElseTheCursor) {
  ui.screen_.cursor = {500, 400};
  const struct {
    std::optional<Rect> rect;
    Point point;
  } cases[] = {
      {Rect{1004, 748, 1024, 768}, {1014, 758}},
      {Rect{0, 0, 1, 1}, {0, 0}},
      {Rect{800, 740, 1000, 768}, {900, 754}},
      {std::nullopt, {500, 400}},
  };
  for (const auto& c : cases) {
    peer->icon_rect = c.rect;
    EXPECT_EQ(tray->IconPoint(), c.point);
  }
  TTrayIcon bare(ui);  // no peer: the cursor
  EXPECT_EQ(bare.IconPoint(), (Point{500, 400}));
}

TEST_F(TrayIconTest, DestroyingAShownIconDeletesIt) {
  tray->SetToolTip("tip");
  tray->SetActive(true);
  tray.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"add |tip", "delete |tip"}));
}

}  // namespace
}  // namespace tessaro
