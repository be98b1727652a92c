// The capture key in the panel window on the headless backend: registered
// from the store at the start, again when Refresh or the configuration
// program's reload names another key, reported when another program holds
// it, and a press capturing into the current note or opening the clipboard
// menu at the tray icon.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/panel_fixture.h"

namespace tessaro {
namespace {

constexpr HotKeyChord kCtrlAltK{kHotKeyControl | kHotKeyAlt, 'K'};
constexpr const char* kTaken =
    "Another program already uses the key combination for saving the clipboard: Ctrl+Alt+K";

struct PanelCaptureKeyTest : testing::Test {
  PanelCaptureKeyTest() {
    f.programDir = TESSARO_SOURCE_DIR "/lang/";  // the delivered English pack
    f.tree.SetText("Clipboard", "WriteTimeStamp", "0");
    f.tree.SetText("Clipboard", "WriteHeader", "0");
    f.tree.SetText("Clipboard", "CaptureHotKey", "1611");
    f.clipboard.text = u"clip";
  }
  void StoreNote(const std::string& file) {
    f.tree.SetText("Clipboard\\Files", "NumFiles", "1");
    f.tree.SetText("Clipboard\\Files", "File1", file);
  }
  static std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : f.ui.dialogs_.boxes) texts.push_back(box.text);
    return texts;
  }
  // The configuration program run from the panel's menu; it stores the key
  // value while it runs and leaves NeedRefresh as given.
  void RunConfig(const std::string& keyValue, bool needRefresh) {
    f.shell.on_start = [&] {
      f.tree.SetText("Clipboard", "CaptureHotKey", keyValue);
      f.tree.SetText("", "NeedRefresh", needRefresh ? "1" : "0");
    };
    f.Choose(f.panel->menu().MenuItemConfig);
    f.shell.on_start = nullptr;
  }

  FolderTempTree dir;
  PanelFixture f;
};

TEST_F(PanelCaptureKeyTest, APressCapturesIntoTheCurrentNote) {
  const std::string note = dir.Write("note.txt", "old");
  StoreNote(note);
  f.Start();
  EXPECT_EQ(f.hotKeys.log, std::vector<std::string>{"register C+A+K"});
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
  const int hides = f.ui.application_.taskbar_hides;
  ASSERT_TRUE(f.hotKeys.Press(kCtrlAltK));
  EXPECT_EQ(Bytes(note), "old \r\n\r\n" + std::string(60, '-') + "\r\n\r\nclip\r\n");
  EXPECT_TRUE(f.ui.popups.empty());
  EXPECT_EQ(f.ui.application_.taskbar_hides, hides + 1);  // FormShow after the capture
  EXPECT_EQ(f.panel->notes().CurrentClipboardFile(), note);
}

// Without a current note the menu opens where the icon is: the middle of
// what the shell or the taskbar tells, else the cursor.
TEST_F(PanelCaptureKeyTest, APressWithoutCurrentNoteOpensTheClipboardMenuAtTheTrayIcon) {
  f.Start();
  f.ui.screen_.cursor = {300, 200};
  const struct {
    std::optional<Rect> iconRect;
    Point point;
  } cases[] = {
      {Rect{1004, 748, 1024, 768}, {1014, 758}},
      {Rect{900, 748, 1000, 768}, {950, 758}},
      {std::nullopt, {300, 200}},
  };
  for (const auto& c : cases) {
    f.ui.popups.clear();
    f.trayPeer->icon_rect = c.iconRect;
    ASSERT_TRUE(f.hotKeys.Press(kCtrlAltK));
    ASSERT_EQ(f.ui.popups.size(), 1u);
    EXPECT_EQ(f.ui.popups[0].menu, &f.panel->notes().ClipboardMenu());
    EXPECT_EQ(f.ui.popups[0].point, c.point);
  }
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
}

// The menu opened by the key is the tray's menu: Create new from it makes
// the note and captures into it.
TEST_F(PanelCaptureKeyTest, TheMenuOfAPressCreatesTheFirstNote) {
  f.Start();
  const std::string fresh = dir.Dir() + "fresh.txt";
  f.clipboard.save_answers = {fresh};
  f.ui.choose_popup_item = [](MenuItem& menu) { return &menu.item(0); };
  ASSERT_TRUE(f.hotKeys.Press(kCtrlAltK));
  f.ui.choose_popup_item = nullptr;
  EXPECT_EQ(Bytes(fresh), "clip\r\n");
  EXPECT_EQ(f.panel->notes().CurrentClipboardFile(), fresh);
  // The next press captures without a menu.
  ASSERT_TRUE(f.hotKeys.Press(kCtrlAltK));
  EXPECT_EQ(f.ui.popups.size(), 1u);
  EXPECT_EQ(Bytes(fresh), "clip\r\n \r\n\r\n" + std::string(60, '-') + "\r\n\r\nclip\r\n");
}

TEST_F(PanelCaptureKeyTest, AKeyAnotherProgramHoldsIsReportedAtTheStartOnce) {
  f.hotKeys.taken = {kCtrlAltK};
  f.Start();
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{kTaken});
  EXPECT_EQ(f.ui.dialogs_.boxes[0].title, "Tessaro");
  EXPECT_EQ(f.ui.dialogs_.boxes[0].icon, BoxIcon::Warning);
  EXPECT_FALSE(f.hotKeys.Press(kCtrlAltK));
  // Refresh tries it again without a second box; once free, it is taken.
  f.Choose(f.panel->menu().MenuItemRefresh);
  EXPECT_EQ(BoxTexts().size(), 1u);
  f.hotKeys.taken.clear();
  f.Choose(f.panel->menu().MenuItemRefresh);
  EXPECT_EQ(f.hotKeys.held, kCtrlAltK);
  EXPECT_EQ(f.hotKeys.log, (std::vector<std::string>{"register C+A+K", "register C+A+K", "register C+A+K"}));
  EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(PanelCaptureKeyTest, NoKeyStoredRegistersNothing) {
  const char* const cases[] = {nullptr, "0", "1536", "-65536", "text"};  // nullptr: no value
  for (const char* stored : cases) {
    PanelFixture fresh;
    if (stored) fresh.tree.SetText("Clipboard", "CaptureHotKey", stored);
    fresh.Start();
    EXPECT_TRUE(fresh.hotKeys.log.empty()) << (stored ? stored : "missing");
    EXPECT_TRUE(fresh.ui.dialogs_.boxes.empty()) << (stored ? stored : "missing");
  }
}

// Garbage above the low 16 bits is no other key: nothing is registered again.
TEST_F(PanelCaptureKeyTest, RefreshRegistersOnlyAnotherKey) {
  f.Start();
  const struct {
    const char* stored;
    std::vector<std::string> log;
  } steps[] = {
      {"1611", {}},
      {"2147419723", {}},  // 0x7FFF064B
      {"1610", {"register C+A+J"}},
      {"0", {"unregister"}},
      {"1611", {"register C+A+K"}},
  };
  for (const auto& step : steps) {
    f.hotKeys.log.clear();
    f.tree.SetText("Clipboard", "CaptureHotKey", step.stored);
    f.Choose(f.panel->menu().MenuItemRefresh);
    EXPECT_EQ(f.hotKeys.log, step.log) << step.stored;
  }
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
}

// The configuration program can name another key: the light reload and the
// full rebuild both take it, and a held one is reported.
TEST_F(PanelCaptureKeyTest, TheConfigurationProgramsKeyIsTakenAfterIt) {
  f.Start();
  f.hotKeys.log.clear();
  RunConfig("1610", false);
  EXPECT_EQ(f.hotKeys.log, std::vector<std::string>{"register C+A+J"});
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());

  f.hotKeys.taken = {kCtrlAltK};
  const int hides = f.ui.application_.taskbar_hides;
  RunConfig("1611", false);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kTaken});
  EXPECT_GT(f.ui.application_.taskbar_hides, hides);
  RunConfig("1611", true);  // the same key again: no second box
  EXPECT_EQ(BoxTexts().size(), 1u);

  f.hotKeys.log.clear();
  RunConfig("0", true);
  RunConfig("1610", false);
  EXPECT_EQ(f.hotKeys.log, std::vector<std::string>{"register C+A+J"});
  EXPECT_EQ(f.hotKeys.held, (HotKeyChord{kHotKeyControl | kHotKeyAlt, 'J'}));
}

// A press while the last press's error box is open is dropped, not a
// second capture under the first.
TEST_F(PanelCaptureKeyTest, APressWhileTheLastOnesErrorBoxIsOpenIsDropped) {
  StoreNote(dir.Write("note.txt", ""));
  f.Start();
  f.noteFiles.bytes_until_full = 0;
  int nested = 0;
  f.ui.dialogs_.on_message_box = [&] { nested += f.hotKeys.Press(kCtrlAltK) ? 1 : 0; };
  ASSERT_TRUE(f.hotKeys.Press(kCtrlAltK));
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 1u);
  EXPECT_EQ(f.ui.dialogs_.boxes[0].icon, BoxIcon::Error);
  EXPECT_EQ(nested, 1);  // it reached the panel, which dropped it
  EXPECT_EQ(f.ui.dialogs_.boxes.size(), 1u);
}

TEST_F(PanelCaptureKeyTest, ClosingThePanelGivesTheKeyBack) {
  StoreNote(dir.Write("note.txt", ""));
  f.Start();
  f.form().Close();
  EXPECT_EQ(f.hotKeys.log, (std::vector<std::string>{"register C+A+K", "unregister"}));
  EXPECT_FALSE(f.hotKeys.Press(kCtrlAltK));
  f.panel.reset();
  EXPECT_EQ(f.hotKeys.log.size(), 2u);
}

}  // namespace
}  // namespace tessaro
