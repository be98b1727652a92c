// The clipboard menu of the real panel window on the headless backend: the
// stored list, the menu it builds, the tray click, the file entries and every
// command, with real files in a temporary folder.

#include "panel/clipboard/clipboard_notes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/panel_fixture.h"

namespace tessaro {
namespace {

constexpr const char* kFiles = "Clipboard\\Files";

struct ClipboardNotesTest : testing::Test {
  ClipboardNotesTest() {
    f.tree.SetText("Clipboard", "WriteTimeStamp", "0");
    f.tree.SetText("Clipboard", "WriteHeader", "0");
    f.clipboard.text = u"clip";
  }
  void Store(const std::vector<std::string>& names) {
    f.tree.SetText(kFiles, "NumFiles", std::to_string(names.size()));
    for (std::size_t n = 0; n < names.size(); ++n)
      f.tree.SetText(kFiles, "File" + std::to_string(n + 1), names[n]);
  }
  std::vector<std::string> Stored() const {
    std::vector<std::string> names;
    const int count = std::stoi(f.tree.Text(kFiles, "NumFiles").value_or("-1"));
    for (int n = 1; n <= count; ++n)
      names.push_back(f.tree.Text(kFiles, "File" + std::to_string(n)).value_or("?"));
    return names;
  }
  std::string Existing(const std::string& name, const std::string& bytes = "") {
    return dir.Write(name, bytes);
  }
  static std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  ClipboardNotes& notes() { return f.panel->notes(); }
  MenuItem& menu() { return notes().ClipboardMenu(); }
  // "caption" per entry, "(*) caption" for a checked radio entry, "( ) caption" unchecked.
  std::vector<std::string> MenuLines() {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < menu().count(); ++i) {
      const MenuItem& item = menu().item(i);
      lines.push_back(item.radio_item() ? std::string(item.checked() ? "(*) " : "( ) ") + item.caption()
                                        : item.caption());
    }
    return lines;
  }
  // Opens the clipboard menu by the tray click and picks entry index.
  void Pick(std::size_t index) {
    f.ui.choose_popup_item = [index](MenuItem& shown) { return &shown.item(index); };
    f.panel->IconTr().TrayWndProc(kTrayCallback, 0, kTrayLeftUp);
    f.ui.choose_popup_item = nullptr;
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : f.ui.dialogs_.boxes) texts.push_back(box.text);
    return texts;
  }
  std::vector<std::string> Commands() {
    return {"-",          "Pack notepad", "Pack edit", "Pack quick view",
            "Pack clear", "Pack save as", "-",         "Pack close menu"};
  }

  FolderTempTree dir;
  PanelFixture f;
};

TEST_F(ClipboardNotesTest, AnEmptyListShowsTheCommandsAroundNothing) {
  f.Start();
  std::vector<std::string> expected{"Pack create new", "-"};
  for (const auto& line : Commands()) expected.push_back(line);
  EXPECT_EQ(MenuLines(), expected);
  EXPECT_EQ(notes().CurrentClipboardFile(), "");
  EXPECT_EQ(Stored(), std::vector<std::string>{});
}

// Missing values repeat the one before, empty and missing files go, names
// are cut to 255 characters; the pruned list is stored again and its last
// file is current and checked.
TEST_F(ClipboardNotesTest, TheStoredListIsPrunedStoredAgainAndItsLastFileChecked) {
  const std::string a = Existing("a.txt");
  const std::string b = Existing("b.txt");
  const std::string longName = dir.Dir() + std::string(300 - dir.Dir().size(), 'n');
  Existing(longName.substr(dir.Dir().size(), 255 - dir.Dir().size()));
  f.tree.SetText(kFiles, "NumFiles", "7");
  f.tree.SetText(kFiles, "File1", a);
  // File2 missing: a again
  f.tree.SetText(kFiles, "File3", "");
  f.tree.SetText(kFiles, "File4", dir.Dir() + "gone.txt");
  f.tree.SetText(kFiles, "File5", longName);
  f.tree.SetText(kFiles, "File6", b);
  f.tree.SetText(kFiles, "File7", a);
  f.Start();
  const std::string cut = longName.substr(0, 255);
  EXPECT_EQ(notes().ClipboardFiles(), (std::vector<std::string>{a, a, cut, b, a}));
  EXPECT_EQ(Stored(), notes().ClipboardFiles());
  std::vector<std::string> expected{"Pack create new", "-",        "( ) " + a, "( ) " + a,
                                    "( ) " + cut,      "( ) " + b, "(*) " + a};
  for (const auto& line : Commands()) expected.push_back(line);
  EXPECT_EQ(MenuLines(), expected);
  EXPECT_EQ(notes().CurrentClipboardFile(), a);
}

// A note on a drive or share that is not there now (an unplugged stick, an
// offline share) stays listed; one missing on a volume that is there goes.
// Each volume is asked once per rebuild. When the stick is back without the
// file, the file goes too.
TEST_F(ClipboardNotesTest, OnlyFilesMissingOnAPresentVolumeArePruned) {
  const std::string a = Existing("a.txt");
  const std::string stick = "q:\\notes\\stick.txt";
  const std::string share = "\\\\nas\\team\\shared.txt";
  const std::string stick2 = "Q:/notes/other.txt";
  Store({a, stick, share, stick2, "C:\\gone.txt", dir.Dir() + "gone.txt"});
  f.noteFiles.absent_volumes = {"Q:\\", "\\\\nas\\team\\"};
  f.Start();
  EXPECT_EQ(notes().ClipboardFiles(), (std::vector<std::string>{a, stick, share, stick2}));
  EXPECT_EQ(Stored(), notes().ClipboardFiles());
  EXPECT_EQ(notes().CurrentClipboardFile(), stick2);
  EXPECT_EQ(f.noteFiles.volume_asks, (std::vector<std::string>{"C:\\", "Q:\\", "\\\\nas\\team\\"}));

  f.noteFiles.absent_volumes = {"\\\\nas\\team\\"};
  f.Choose(f.panel->menu().MenuItemRefresh);
  EXPECT_EQ(notes().ClipboardFiles(), (std::vector<std::string>{a, share}));
  EXPECT_EQ(Stored(), notes().ClipboardFiles());
}

// Names are shown as written: every "&" in a file entry is doubled for the
// menu, and the entry still stands for the file itself.
TEST_F(ClipboardNotesTest, AFileEntryShowsAnAmpersandAsWritten) {
  const std::string tom = Existing("Tom & Jerry.txt", "T");
  Store({tom});
  f.Start();
  const std::string shown = dir.Dir() + "Tom && Jerry.txt";
  EXPECT_EQ(menu().item(2).caption(), shown);
  EXPECT_EQ(menu().item(2).hint(), tom);
  Pick(2);
  EXPECT_EQ(notes().CurrentClipboardFile(), tom);
  EXPECT_EQ(Bytes(tom), "T \r\n\r\n" + std::string(60, '-') + "\r\n\r\nclip\r\n");

  const std::string created = dir.Dir() + "R&D&&co.txt";
  f.clipboard.save_answers = {created};
  Pick(0);
  EXPECT_EQ(menu().item(2).caption(), dir.Dir() + "R&&D&&&&co.txt");
  EXPECT_EQ(notes().CurrentClipboardFile(), created);
  EXPECT_EQ(Stored(), (std::vector<std::string>{tom, created}));
  EXPECT_EQ(Bytes(created), "clip\r\n");
}

TEST_F(ClipboardNotesTest, AHugeCountWithOneValueRepeatsItOnlyUpToTheReadLimit) {
  const std::string a = Existing("a.txt");
  f.tree.SetText(kFiles, "NumFiles", "65535");
  f.tree.SetText(kFiles, "File1", a);
  f.Start();
  EXPECT_EQ(notes().ClipboardFiles().size(), 65535u);
  EXPECT_EQ(menu().count(), 65535u + 2 + Commands().size());
  // The tray click shows the menu where the cursor is.
  f.ui.screen_.cursor = {1013, 758};
  f.panel->IconTr().TrayWndProc(kTrayCallback, 0, kTrayLeftUp);
  ASSERT_EQ(f.ui.popups.size(), 1u);
  EXPECT_EQ(f.ui.popups[0].menu, &menu());
  EXPECT_EQ(f.ui.popups[0].point.x, 1013);
  EXPECT_EQ(f.ui.popups[0].point.y, 758);
}

TEST_F(ClipboardNotesTest, AFileEntryBecomesCurrentCheckedAndReceivesTheClipboard) {
  const std::string a = Existing("a.txt", "A");
  const std::string b = Existing("b.txt", "B");
  Store({a, b});
  f.Start();
  const int shows = f.ui.application_.taskbar_hides;
  Pick(2);
  EXPECT_EQ(notes().CurrentClipboardFile(), a);
  EXPECT_TRUE(menu().item(2).checked());
  EXPECT_FALSE(menu().item(3).checked());
  EXPECT_EQ(Bytes(a), "A \r\n\r\n" + std::string(60, '-') + "\r\n\r\nclip\r\n");
  EXPECT_EQ(Bytes(b), "B");
  EXPECT_EQ(f.ui.application_.taskbar_hides, shows + 1);
  // The closing entry does nothing.
  Pick(menu().count() - 1);
  EXPECT_EQ(Bytes(a).size(), 70u + 6);
}

// Every capture that wrote is told with its file and what it saved: into a
// UTF-8 note, a new note NewFilesUtf8 makes UTF-8, and an ANSI note; a
// clipboard without text writes nothing and tells nothing.
TEST_F(ClipboardNotesTest, EachCaptureThatWroteIsToldWithItsFileAndOutcome) {
  const std::string marked = Existing("marked.txt", "\xEF\xBB\xBF");
  const std::string plain = Existing("plain.txt", "P");
  Store({marked, plain});
  f.tree.SetText("Clipboard", "NewFilesUtf8", "1");
  f.tree.SetText("Clipboard", "clbMaxSize", "3");
  f.Start();
  std::vector<std::pair<std::string, CaptureOutcome>> told;
  notes().set_on_captured(
      [&told](const std::string& file, const CaptureOutcome& outcome) { told.emplace_back(file, outcome); });
  f.clipboard.text = u"\u4E16\U0001F600!";
  Pick(2);
  Pick(3);
  const std::string created = dir.Dir() + "new.txt";
  f.clipboard.save_answers = {created};
  Pick(0);
  f.clipboard.text.reset();
  Pick(2);
  const std::string divider = " \r\n\r\n" + std::string(60, '-') + "\r\n\r\n";
  EXPECT_EQ(Bytes(marked), "\xEF\xBB\xBF" + divider + "\xE4\xB8\x96\xF0\x9F\x98\x80\r\n");
  EXPECT_EQ(Bytes(plain), "P" + divider + "??\r\n");
  EXPECT_EQ(Bytes(created), "\xEF\xBB\xBF\xE4\xB8\x96\xF0\x9F\x98\x80\r\n");
  const struct {
    std::string file;
    bool utf8;
    std::size_t replaced;
  } expected[] = {{marked, true, 0}, {plain, false, 2}, {created, true, 0}};
  ASSERT_EQ(told.size(), std::size(expected));
  for (std::size_t n = 0; n < told.size(); ++n) {
    const auto& [file, outcome] = told[n];
    EXPECT_EQ(file, expected[n].file);
    EXPECT_TRUE(outcome.written) << file;
    EXPECT_EQ(outcome.utf8, expected[n].utf8) << file;
    EXPECT_EQ(outcome.characters, 2u) << file;
    EXPECT_TRUE(outcome.cut) << file;
    EXPECT_EQ(outcome.replaced, expected[n].replaced) << file;
  }
}

TEST_F(ClipboardNotesTest, CreateNewInsertsTheFileFirstStoresItAndCapturesIntoIt) {
  const std::string a = Existing("a.txt");
  Store({a});
  f.tree.SetText("Clipboard", "WriteHeader", "1");
  f.Start();
  const std::string created = dir.Dir() + "new.txt";
  f.clipboard.save_answers = {created};
  Pick(0);
  EXPECT_EQ(f.clipboard.save_asks, std::vector<bool>{false});  // no overwrite question
  EXPECT_EQ(menu().item(2).caption(), created);
  EXPECT_TRUE(menu().item(2).checked());
  EXPECT_FALSE(menu().item(3).checked());
  EXPECT_EQ(notes().ClipboardFiles(), (std::vector<std::string>{a, created}));
  EXPECT_EQ(Stored(), (std::vector<std::string>{a, created}));
  EXPECT_EQ(notes().CurrentClipboardFile(), created);
  EXPECT_EQ(Bytes(created), notes().ClipboardHeader() + "\r\nclip\r\n");
  // The same name again makes a second entry for the same file; after a
  // rebuild the newest stands last and is checked.
  f.clipboard.save_answers = {created};
  Pick(0);
  EXPECT_EQ(Stored(), (std::vector<std::string>{a, created, created}));
  f.Choose(f.panel->menu().MenuItemRefresh);
  EXPECT_EQ(menu().item(2).caption(), a);
  EXPECT_TRUE(menu().item(4).checked());
  // A cancelled dialog changes nothing.
  f.clipboard.save_answers = {std::nullopt};
  Pick(0);
  EXPECT_EQ(Stored(), (std::vector<std::string>{a, created, created}));
}

TEST_F(ClipboardNotesTest, ACreatedFileWithoutClipboardTextIsListedUntilTheNextRebuild) {
  f.Start();
  f.clipboard.text.reset();
  f.clipboard.save_answers = {dir.Dir() + "empty.txt"};
  Pick(0);
  EXPECT_EQ(notes().ClipboardFiles().size(), 1u);
  f.Choose(f.panel->menu().MenuItemRefresh);
  EXPECT_TRUE(notes().ClipboardFiles().empty());
  EXPECT_EQ(Stored(), std::vector<std::string>{});
}

// Entries below the file list: Notepad, associated program, quick viewer.
TEST_F(ClipboardNotesTest, OpeningCommandsAndTheirFailureBoxes) {
  const std::string a = Existing("a b.txt");
  Store({a});
  f.clipboard.viewer = "C:\\viewer\\qv.exe -v %1";
  f.Start();
  const std::size_t notepad = 4;
  Pick(notepad);
  Pick(notepad + 2);
  ASSERT_EQ(f.shell.starts.size(), 2u);
  EXPECT_EQ(f.shell.starts[0].commandLine, "notepad.exe \"" + a + "\"");
  EXPECT_FALSE(f.shell.starts[0].hidden);
  EXPECT_EQ(f.shell.starts[1].commandLine, "C:\\viewer\\qv.exe -v %1 \"" + a + "\"");
  EXPECT_EQ(f.shell.log, (std::vector<std::string>{"start", "close", "start", "close"}));  // not waited for
  Pick(notepad + 1);
  ASSERT_EQ(f.shell.opens.size(), 1u);
  EXPECT_EQ(f.shell.opens[0].verb, "open");
  EXPECT_EQ(f.shell.opens[0].file, "\"" + a + "\"");
  EXPECT_EQ(f.shell.opens[0].owner, 77u);
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());

  f.shell.processCreated = false;
  f.shell.openResult = 2;
  Pick(notepad);
  Pick(notepad + 1);
  Pick(notepad + 2);
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{"Pack cannot start \"notepad.exe\"", "The specified file was not found",
                                      "Pack cannot open \"" + a + "\"",
                                      "Pack cannot start \"C:\\viewer\\qv.exe -v %1\""}));
  EXPECT_EQ(f.ui.dialogs_.boxes[0].icon, BoxIcon::Information);
}

// With no viewer registered Quick View is greyed as the menu opens; chosen
// all the same (the viewer went while the menu was open) it says that no
// viewer is installed instead of failing to start an empty command.
TEST_F(ClipboardNotesTest, QuickViewIsGreyedAndExplainedWithoutAViewer) {
  const std::string a = Existing("a.txt");
  Store({a});
  f.Start();
  const std::size_t quickView = 6;
  ASSERT_EQ(menu().item(quickView).caption(), "Pack quick view");
  Pick(quickView);
  EXPECT_FALSE(menu().item(quickView).enabled());
  EXPECT_TRUE(f.shell.starts.empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Pack no viewer"});
  EXPECT_EQ(f.ui.dialogs_.boxes[0].icon, BoxIcon::Information);

  f.clipboard.viewer = "qv.exe";
  Pick(quickView);
  EXPECT_TRUE(menu().item(quickView).enabled());
  ASSERT_EQ(f.shell.starts.size(), 1u);
  EXPECT_EQ(f.shell.starts[0].commandLine, "qv.exe \"" + a + "\"");
  EXPECT_EQ(f.ui.dialogs_.boxes.size(), 1u);
}

TEST_F(ClipboardNotesTest, ClearAsksBeforeDeletingAndWarnsAboutAMissingFile) {
  const std::string a = Existing("a.txt", "x");
  Store({a});
  f.Start();
  const std::size_t clear = 7;
  f.ui.dialogs_.box_answers = {BoxAnswer::No, BoxAnswer::Yes};
  Pick(clear);
  EXPECT_TRUE(std::filesystem::exists(a));
  Pick(clear);
  EXPECT_FALSE(std::filesystem::exists(a));
  Pick(clear);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Pack delete: \"" + a + "\"?",
                                                  "Pack delete: \"" + a + "\"?", "Pack no file: " + a}));
  EXPECT_EQ(f.ui.dialogs_.boxes[0].buttons, BoxButtons::YesNo);
  EXPECT_EQ(f.ui.dialogs_.boxes[2].icon, BoxIcon::Warning);
  EXPECT_EQ(notes().ClipboardFiles(), std::vector<std::string>{a});  // the entry stays until the rebuild
  // A capture before then creates the file afresh.
  Pick(2);
  EXPECT_EQ(Bytes(a), "clip\r\n");
}

TEST_F(ClipboardNotesTest, SaveTextAsCopiesWithDateAndAttributesAndRefusesTheSourceItself) {
  const std::string a = Existing("a.txt", std::string(5000, 'q'));
  Store({a});
  f.Start();
  f.noteFiles.SetAttributes(a, 0x20);
  const auto stamp = std::filesystem::last_write_time(a) - std::chrono::hours(30);
  std::filesystem::last_write_time(a, stamp);
  const std::size_t saveAs = 8;
  const std::string copy = dir.Dir() + "copy.txt";
  f.clipboard.save_answers = {copy, a, dir.Dir() + "./a.txt", std::nullopt};
  Pick(saveAs);
  EXPECT_EQ(f.clipboard.save_asks, std::vector<bool>{true});
  EXPECT_EQ(Bytes(copy), std::string(5000, 'q'));
  EXPECT_EQ(std::filesystem::last_write_time(copy), stamp);
  EXPECT_EQ(f.noteFiles.AttributesOf(copy), 0x20u);
  EXPECT_EQ(notes().CurrentClipboardFile(), a);
  EXPECT_EQ(notes().ClipboardFiles(), std::vector<std::string>{a});
  Pick(saveAs);  // the same spelling
  Pick(saveAs);  // another spelling of the same file, held open meanwhile
  Pick(saveAs);  // cancelled
  const std::string failed = "Pack cannot copy \"" + a + "\" Pack to ";
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{failed + a, failed + dir.Dir() + "./a.txt"}));
  EXPECT_EQ(Bytes(a), std::string(5000, 'q'));
}

// A header is built by every full rebuild, not by the light reload.
// A read error part-way through is a failed copy: the box, and no short
// copy left under the chosen name.
TEST_F(ClipboardNotesTest, SaveTextAsCutShortByAReadErrorFailsAndLeavesNoCopy) {
  const std::string a = Existing("a.txt", std::string(5000, 'q'));
  Store({a});
  f.Start();
  const std::string copy = dir.Dir() + "copy.txt";
  f.clipboard.save_answers = {copy};
  f.noteFiles.bytes_until_bad = 3000;
  Pick(8);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Pack cannot copy \"" + a + "\" Pack to " + copy});
  EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(ClipboardNotesTest, TheHeaderFollowsFullRebuildsOnly) {
  f.Start();
  EXPECT_EQ(notes().ClipboardHeader(),
            std::string(60, '*') + "\r\nTessaro clipboard file\r\n" + std::string(60, '*') + "\r\n");
  f.tree.SetText("Clipboard", "HeaderString", "Mine");
  f.tree.SetText("", "NeedRefresh", "0");
  f.Choose(f.panel->menu().MenuItemConfig);
  EXPECT_EQ(notes().ClipboardHeader().find("Mine"), std::string::npos);
  f.Choose(f.panel->menu().MenuItemRefresh);
  EXPECT_NE(notes().ClipboardHeader().find("\r\nMine\r\n"), std::string::npos);
}

// Close Tessaro chosen (from the tray) while a command waits in its dialog:
// the command stops, nothing is saved over the close's save, nothing rebuilt.
TEST_F(ClipboardNotesTest, ACommandWhoseDialogReturnsToAClosedPanelStops) {
  const std::string a = Existing("a.txt", "x");
  Store({a});
  f.Start();
  f.clipboard.on_save_dialog = [this] { f.form().Close(); };
  f.clipboard.save_answers = {dir.Dir() + "new.txt"};
  Pick(0);
  EXPECT_EQ(Stored(), std::vector<std::string>{a});
  EXPECT_FALSE(std::filesystem::exists(dir.Dir() + "new.txt"));
  EXPECT_FALSE(f.form().visible());
  const auto builds = f.strips->calls.size();
  f.panel->BuildPanel();
  EXPECT_EQ(f.strips->calls.size(), builds);
  EXPECT_FALSE(f.form().visible());
}

// The file list holds at most 65,535 files: one short of that a new file
// joins it; full, no name is asked and the list stays as it is.
TEST_F(ClipboardNotesTest, CreateNewStopsAtTheListLimit) {
  const std::string a = Existing("a.txt");
  f.tree.SetText(kFiles, "NumFiles", "65534");
  f.tree.SetText(kFiles, "File1", a);  // repeated for every missing name
  f.Start();
  const std::string created = dir.Dir() + "new.txt";
  f.clipboard.save_answers = {created};
  Pick(0);
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
  Pick(0);  // no save dialog is scripted: asking would fail
  EXPECT_EQ(f.clipboard.save_asks.size(), 1u);
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Pack list full"});
  EXPECT_EQ(f.ui.dialogs_.boxes[0].icon, BoxIcon::Warning);
  EXPECT_EQ(notes().CurrentClipboardFile(), created);
  const std::vector<std::string> stored = Stored();
  ASSERT_EQ(stored.size(), 65535u);
  EXPECT_EQ(stored.back(), created);
}

TEST_F(ClipboardNotesTest, TheTrayIconShowsFromTheStartAndGoesWithTheClose) {
  f.Start();
  // One add, once the panel stands, with the pack's tooltip.
  EXPECT_EQ(f.trayLog, std::vector<std::string>{"add Tray|Tessaro: Pack tray"});
  // A right click opens the panel's own popup menu.
  f.panel->IconTr().TrayWndProc(kTrayCallback, 0, kTrayRightUp);
  ASSERT_EQ(f.ui.popups.size(), 1u);
  EXPECT_EQ(f.ui.popups[0].menu, &f.panel->menu().PopupMenuConf);
  f.trayLog.clear();
  f.Choose(f.panel->menu().MenuItemExit);
  EXPECT_EQ(f.trayLog, std::vector<std::string>{"delete Tray|Tessaro: Pack tray"});
}

}  // namespace
}  // namespace tessaro
