// CaptureClipboardText into real files: the exact bytes for new and existing
// files, the buffer boundary, a held clipboard, failures and the clamps for
// stored values the configuration program never writes.

#include "panel/clipboard/clipboard_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/base/error.h"
#include "panel/clipboard/clipboard_header.h"
#include "tests/doubles/clipboard_fake_desktop.h"
#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/latin1_codec.h"
#include "tests/doubles/note_local_files.h"

namespace tessaro {
namespace {

const std::string kStamp = "Saved: 15.12.2026, 13:04:05\r\n\r\n\r\n";

struct ClipboardCaptureTest : testing::Test {
  ClipboardCaptureTest() { desktop.text = "note"; }

  void Capture() {
    const std::string header = BuildClipboardHeader(settings);
    CaptureClipboardText({file, settings, header, label}, {desktop, files, codec});
  }
  std::string Bytes() const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  static std::string Rule(char c, std::size_t n) { return std::string(n, c) + "\r\n"; }

  FolderTempTree dir;
  std::string file = dir.Dir() + "notes.txt";
  PanelSettings settings = PanelDefaults();
  std::string label = "Saved";
  FakeClipboardDesktop desktop;
  LocalNoteFiles files;
  Latin1Codec codec;
};

TEST_F(ClipboardCaptureTest, NewAndExistingFilesForEachSwitchCombination) {
  const std::string header = Rule('*', 60) + "Tessaro clipboard file\r\n" + Rule('*', 60) + "\r\n";
  const std::string divider = " \r\n\r\n" + Rule('-', 60) + "\r\n";
  const struct {
    bool writeHeader;
    bool writeTimeStamp;
    std::string first;
    std::string second;
  } cases[] = {
      {true, true, header + kStamp + "one\r\n", divider + kStamp + "two\r\n"},
      {true, false, header + "one\r\n", divider + "two\r\n"},
      {false, true, kStamp + "one\r\n", divider + kStamp + "two\r\n"},
      {false, false, "one\r\n", divider + "two\r\n"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(file);
    settings.WriteHeader = c.writeHeader;
    settings.WriteTimeStamp = c.writeTimeStamp;
    desktop.text = "one";
    Capture();
    EXPECT_EQ(Bytes(), c.first) << c.writeHeader << c.writeTimeStamp;
    desktop.text = "two";
    Capture();
    EXPECT_EQ(Bytes(), c.first + c.second) << c.writeHeader << c.writeTimeStamp;
    EXPECT_EQ(files.open_files, 0);
  }
}

TEST_F(ClipboardCaptureTest, ZeroHeaderCharsLeaveEmptyRuleLines) {
  settings.NumHeaderChars = 0;
  desktop.text = "a";
  Capture();
  Capture();
  EXPECT_EQ(Bytes(), "\r\nTessaro clipboard file\r\n\r\n\r\n" + kStamp + "a\r\n" + " \r\n\r\n\r\n\r\n" +
                         kStamp + "a\r\n");
}

// An existing file of zero bytes gets the divider; text without a line end
// at the file's end gets nothing inserted before the blank.
TEST_F(ClipboardCaptureTest, AppendsAfterWhateverTheFileHolds) {
  settings.WriteTimeStamp = false;
  for (const std::string held : {"", "no line end"}) {
    dir.Write("notes.txt", held);
    Capture();
    EXPECT_EQ(Bytes(), held + " \r\n\r\n" + Rule('-', 60) + "\r\nnote\r\n");
  }
}

TEST_F(ClipboardCaptureTest, TakesAtMostBufferSizeLessOneCharactersAndStopsAtANul) {
  settings.WriteHeader = false;
  settings.WriteTimeStamp = false;
  settings.clbMaxSize = 1000;
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {std::string(999, 'x'), std::string(999, 'x')},
      {std::string(999, 'x') + "y", std::string(999, 'x')},
      {std::string("ab\0cd", 5), "ab"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(file);
    desktop.text = c.text;
    Capture();
    EXPECT_EQ(Bytes(), c.written + "\r\n") << c.text.size();
  }
}

TEST_F(ClipboardCaptureTest, NoPlainTextCreatesNothing) {
  desktop.text.reset();
  Capture();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(desktop.buffer_sizes.empty());
}

TEST_F(ClipboardCaptureTest, AClipboardHeldByAnotherProgramGivesAnEmptyLine) {
  desktop.held_by_other_program = true;
  settings.WriteHeader = false;
  Capture();
  EXPECT_EQ(Bytes(), kStamp + "\r\n");
}

// The time stamp uses the pack's fallback text when no pack is loaded, and
// our texts reach the file in its code page.
TEST_F(ClipboardCaptureTest, TextsAreWrittenInTheFilesCodePage) {
  label = "Error in language pak";
  settings.HeaderString = "Notizen f\xC3\xBCr \xE2\x82\xAC";  // the euro sign is not in Latin-1
  settings.HeaderChar = "\xC2\xA7";
  settings.NumHeaderChars = 2;
  desktop.now = {"15.12.2026", "13:04:05 \xC3\xA0"};
  desktop.text = "\xE9t\xE9";  // the clipboard's own bytes, kept as they are
  Capture();
  EXPECT_EQ(Bytes(),
            "\xA7\xA7\r\nNotizen f\xFCr ?\r\n\xA7\xA7\r\n\r\nError in language pak: 15.12.2026, 13:04:05 \xE0"
            "\r\n\r\n\r\n\xE9t\xE9\r\n");
}

TEST_F(ClipboardCaptureTest, AFileThatCannotBeCreatedOrWrittenThrowsAndKeepsWhatItHeld) {
  file = dir.Dir() + "missing/notes.txt";
  EXPECT_THROW(Capture(), TessaroError);
  EXPECT_FALSE(std::filesystem::exists(file));

  file = dir.Write("locked.txt", "kept\r\n");
  files.SetAttributes(file, LocalNoteFiles::kReadOnly);
  EXPECT_THROW(Capture(), TessaroError);
  EXPECT_EQ(Bytes(), "kept\r\n");

  // A full disk stops the capture at the failing write; the rest stays.
  file = dir.Write("full.txt", "old");
  files.bytes_until_full = 10;
  EXPECT_THROW(Capture(), TessaroError);
  EXPECT_EQ(Bytes(), "old \r\n\r\n-----");
  EXPECT_EQ(files.open_files, 0);
}

// Stored values far outside what the configuration program writes: runs are
// held in 255-character fields, the title too, and the buffer is at least
// the one character of its closing NUL.
TEST_F(ClipboardCaptureTest, StoredValuesBeyondTheEditorsRangeAreClamped) {
  settings.WriteTimeStamp = false;
  settings.NumHeaderChars = 2000000000;
  settings.HeaderString = std::string(65536, 'T');
  settings.clbMaxSize = 0;
  Capture();
  Capture();
  const std::string rule(255, '*');
  EXPECT_EQ(Bytes(), rule + std::string(255, 'T') + "\r\n" + rule + "\r\n\r\n" + "\r\n" + " \r\n\r\n" +
                         std::string(255, '-') + "\r\n\r\n\r\n");
  EXPECT_EQ(desktop.buffer_sizes, (std::vector<std::size_t>{1, 1}));

  std::filesystem::remove(file);
  settings.NumHeaderChars = -7;
  settings.clbMaxSize = -1;
  Capture();
  EXPECT_EQ(Bytes(), "\r\n" + std::string(255, 'T') + "\r\n\r\n\r\n\r\n");
}

// The first rule line is cut to 255 characters with its line end, the second
// before its line end.
TEST_F(ClipboardCaptureTest, HeaderRuleCutsAtTheFieldWidth) {
  const struct {
    int chars;
    std::string first;
    std::string second;
  } cases[] = {
      {250, Rule('*', 250), Rule('*', 250)},
      {253, Rule('*', 253), Rule('*', 253)},
      {254, std::string(254, '*') + "\r", Rule('*', 254)},
      {255, std::string(255, '*'), Rule('*', 255)},
  };
  for (const auto& c : cases) {
    settings.NumHeaderChars = c.chars;
    EXPECT_EQ(BuildClipboardHeader(settings), c.first + "Tessaro clipboard file\r\n" + c.second) << c.chars;
  }
}

TEST_F(ClipboardCaptureTest, TenMegabytesWithTheDefaultSizeWriteOnly4999Characters) {
  settings.WriteHeader = false;
  settings.WriteTimeStamp = false;
  desktop.text = std::string(10 * 1024 * 1024, 'z');
  Capture();
  EXPECT_EQ(Bytes(), std::string(4999, 'z') + "\r\n");
  settings.clbMaxSize = 5000000;  // in the millions: bounded by the text itself
  Capture();
  EXPECT_EQ(Bytes().size(), 4999 + 2 + DividerBlock(settings).size() + 4999999 + 2);
}

}  // namespace
}  // namespace tessaro
