// What the panel says after a capture: the balloon's title and text from the
// delivered packs, the balloon on the tray icon after each capture that
// wrote, and the box that reports replaced characters when no balloon does.

#include "panel/capture_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/doubles/fake_lang_source.h"
#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/latin1_codec.h"
#include "tests/doubles/panel_fixture.h"

namespace tessaro {
namespace {

constexpr const char* kLangDir = TESSARO_SOURCE_DIR "/lang/";

struct DeliveredPack {
  explicit DeliveredPack(const char* file) {
    lang.SetAsIniFile(false);
    lang.SetProgramDir(kLangDir);
    lang.SetDefaultLangFile(file);
    lang.SetProgramName("Tessaro");
    EXPECT_EQ(lang.LoadLanguage(), TLang::kLoaded) << file;
  }
  FakeLangSource registry;
  Latin1Codec codec;
  TLang lang{registry, codec};
};

TEST(CaptureNotice, TitleIsTheFileNameAndTextSaysWhatWasSavedCutAndReplaced) {
  const DeliveredPack english("ts_eng.lng");
  const DeliveredPack german("ts_deu.lng");
  const struct {
    const TLang& lang;
    std::string file;
    CaptureOutcome outcome;
    std::string title;
    std::string text;
  } cases[] = {
      {english.lang,
       "C:\\Notes\\today.txt",
       {.written = true, .characters = 4},
       "today.txt",
       "Characters saved: 4"},
      {english.lang, "C:\\today.txt", {.written = true, .characters = 0}, "today.txt", "Characters saved: 0"},
      {english.lang,
       "\\\\server\\share\\team notes.txt",
       {.written = true, .characters = 1},
       "team notes.txt",
       "Characters saved: 1"},
      {english.lang,
       "D:/mixed\\slashes/n.txt",
       {.written = true, .characters = 2},
       "n.txt",
       "Characters saved: 2"},
      {english.lang, "bare.txt", {.written = true, .characters = 3}, "bare.txt", "Characters saved: 3"},
      {english.lang,
       "C:\\a\\cut.txt",
       {.written = true, .characters = 4999, .cut = true},
       "cut.txt",
       "Characters saved: 4999\nCut at 4999 characters"},
      {english.lang,
       "C:\\a\\lost.txt",
       {.written = true, .characters = 12, .replaced = 3},
       "lost.txt",
       "Characters saved: 12\nCharacters replaced because the note file cannot hold them: 3"},
      {english.lang,
       "C:\\a\\both.txt",
       {.written = true, .characters = 999, .cut = true, .replaced = 1000},
       "both.txt",
       "Characters saved: 999\nCut at 999 characters\n"
       "Characters replaced because the note file cannot hold them: 1000"},
      {german.lang,
       "C:\\Notizen\\heute.txt",
       {.written = true, .characters = 4999, .cut = true, .replaced = 2},
       "heute.txt",
       "Gespeicherte Zeichen: 4999\nGek\xC3\xBCrzt auf 4999 Zeichen\n"
       "Ersetzte Zeichen, die die Notizdatei nicht aufnehmen kann: 2"},
  };
  for (const auto& c : cases) {
    const CaptureNotice notice = CaptureNoticeOf(c.lang, c.file, c.outcome);
    EXPECT_EQ(notice.title, c.title) << c.file;
    EXPECT_EQ(notice.text, c.text) << c.file;
  }
}

// A panel with one empty note, current, and the key Ctrl+Alt+K.
struct NoticePanel {
  NoticePanel() {
    f.programDir = kLangDir;
    f.tree.SetText("Clipboard", "WriteTimeStamp", "0");
    f.tree.SetText("Clipboard", "WriteHeader", "0");
    f.tree.SetText("Clipboard", "CaptureHotKey", "1611");
    note = dir.Write("note.txt", "");
    f.tree.SetText("Clipboard\\Files", "NumFiles", "1");
    f.tree.SetText("Clipboard\\Files", "File1", note);
  }
  void Balloons(bool on) { f.tree.SetText("Clipboard", "CaptureBalloon", on ? "1" : "0"); }
  // The tray icon's balloons since the start.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& entry : f.trayLog) {
      if (entry.rfind("balloon ", 0) == 0) shown.push_back(entry);
    }
    return shown;
  }
  // Captures into the current note with the key, then by the tray menu's file entry.
  void CaptureBothWays() {
    ASSERT_TRUE(f.hotKeys.Press({kHotKeyControl | kHotKeyAlt, 'K'}));
    f.ui.choose_popup_item = [](MenuItem& menu) { return &menu.item(ClipboardNotes::kFirstFileEntry); };
    f.panel->IconTr().TrayWndProc(kTrayCallback, 0, kTrayLeftUp);
    f.ui.choose_popup_item = nullptr;
  }

  FolderTempTree dir;
  std::string note;
  PanelFixture f;
};

struct PanelCaptureNoticeTest : testing::Test, NoticePanel {};

TEST_F(PanelCaptureNoticeTest, EachCaptureShowsABalloonOnTheTrayIcon) {
  f.clipboard.text = u"clip";
  f.Start();
  const auto before = f.trayLog;
  CaptureBothWays();
  const std::string balloon = "balloon note.txt|Characters saved: 4";
  EXPECT_EQ(Shown(), (std::vector<std::string>{balloon, balloon}));
  // Only the balloons: the tip and picture were not sent again.
  EXPECT_EQ(f.trayLog.size(), before.size() + 2);
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
}

TEST_F(PanelCaptureNoticeTest, ACaptureThatWroteNothingSaysNothing) {
  f.Start();  // no text on the clipboard
  CaptureBothWays();
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
}

// Per case: balloons on, the shell's answer, the clipboard; the balloons and
// boxes that follow one key press.
TEST(PanelCaptureNotice, ReplacedCharactersAreToldByBalloonOrElseByBox) {
  const std::string replacedText =
      "Characters saved: 15\nCharacters replaced because the note file cannot hold them: 2";
  const struct {
    const char* name;
    bool balloons;
    bool shellShows;
    std::u16string clip;
    std::vector<std::string> balloonsShown;
    std::vector<std::string> boxes;
  } cases[] = {
      {"plain, balloons on", true, true, u"clip", {"balloon note.txt|Characters saved: 4"}, {}},
      {"plain, balloons off", false, true, u"clip", {}, {}},
      {"replaced, balloons on",
       true,
       true,
       u"5 \u20AC or 4 \u00A3 or \u0416",
       {"balloon note.txt|" + replacedText},
       {}},
      {"replaced, balloons off",
       false,
       true,
       u"5 \u20AC or 4 \u00A3 or \u0416",
       {},
       {"NOTE\n" + replacedText}},
      {"replaced, no balloon from the shell",
       true,
       false,
       u"5 \u20AC or 4 \u00A3 or \u0416",
       {"balloon note.txt|" + replacedText},
       {"NOTE\n" + replacedText}},
      {"plain, no balloon from the shell",
       true,
       false,
       u"clip",
       {"balloon note.txt|Characters saved: 4"},
       {}},
  };
  for (const auto& c : cases) {
    NoticePanel fresh;
    fresh.Balloons(c.balloons);
    fresh.f.clipboard.text = c.clip;
    fresh.f.Start();
    fresh.f.trayPeer->shell_answer = c.shellShows;
    const int hides = fresh.f.ui.application_.taskbar_hides;
    ASSERT_TRUE(fresh.f.hotKeys.Press({kHotKeyControl | kHotKeyAlt, 'K'}));
    EXPECT_EQ(fresh.Shown(), c.balloonsShown) << c.name;
    std::vector<std::string> boxes;
    for (const auto& box : fresh.f.ui.dialogs_.boxes) {
      EXPECT_EQ(box.icon, BoxIcon::Information) << c.name;
      EXPECT_EQ(box.title, "Tessaro") << c.name;
      std::string text = box.text;
      if (text.rfind(fresh.note, 0) == 0) text.replace(0, fresh.note.size(), "NOTE");
      boxes.push_back(text);
    }
    EXPECT_EQ(boxes, c.boxes) << c.name;
    EXPECT_EQ(fresh.f.ui.application_.taskbar_hides, hides + 1) << c.name;  // FormShow after the box
  }
}

// The light reload after the configuration program switches balloons at once.
TEST_F(PanelCaptureNoticeTest, TheConfigurationProgramSwitchesBalloons) {
  f.clipboard.text = u"clip";
  f.Start();
  f.shell.on_start = [this] {
    Balloons(false);
    f.tree.SetText("", "NeedRefresh", "0");
  };
  f.Choose(f.panel->menu().MenuItemConfig);
  ASSERT_TRUE(f.hotKeys.Press({kHotKeyControl | kHotKeyAlt, 'K'}));
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace tessaro
