// CaptureClipboardText into real files: the exact bytes for new and existing
// files in both encodings, what each capture reports, the buffer boundary
// counted in characters, a held clipboard, failures and the clamps for
// stored values the configuration program never writes.

#include "panel/clipboard/clipboard_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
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
  ClipboardCaptureTest() { desktop.text = u"note"; }

  CaptureOutcome Capture() {
    const std::string header = BuildClipboardHeader(settings);
    return CaptureClipboardText({file, settings, header, label}, {desktop, files, codec});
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
    desktop.text = u"one";
    Capture();
    EXPECT_EQ(Bytes(), c.first) << c.writeHeader << c.writeTimeStamp;
    desktop.text = u"two";
    Capture();
    EXPECT_EQ(Bytes(), c.first + c.second) << c.writeHeader << c.writeTimeStamp;
    EXPECT_EQ(files.open_files, 0);
  }
}

// The file decides the encoding: an existing file by its first bytes, a new
// one by NewFilesUtf8. Our own texts follow it, and only the clipboard's
// characters that an ANSI file cannot hold count as replaced.
TEST_F(ClipboardCaptureTest, EachNoteTakesEverythingInItsOwnEncoding) {
  settings.HeaderString = "Notizen \xE2\x82\xAC";  // the euro sign is not in Latin-1
  settings.HeaderChar = "\xC2\xA7";
  settings.DivideChar = "\xE2\x80\x93";  // an en dash, not in Latin-1 either
  settings.NumHeaderChars = 2;
  label = "Gespeichert \xC3\xBC";
  desktop.now = {"15.12.2026", "13:04:05"};
  desktop.text = u"Gr\u00FC\u00DFe \u041F\u0440\u0438\u0432\u0435\u0442 \u4E16\u754C \U0001F600";
  const std::string mark = "\xEF\xBB\xBF";
  const std::string utf8Text =
      "Gr\xC3\xBC\xC3\x9F"
      "e \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE4\xB8\x96\xE7\x95\x8C \xF0\x9F\x98\x80\r\n";
  const std::string ansiText =
      "Gr\xFC\xDF"
      "e ?????? ?? ?\r\n";
  const std::string utf8Stamp = "Gespeichert \xC3\xBC: 15.12.2026, 13:04:05\r\n\r\n\r\n";
  const std::string ansiStamp = "Gespeichert \xFC: 15.12.2026, 13:04:05\r\n\r\n\r\n";
  const std::string utf8Header = "\xC2\xA7\xC2\xA7\r\nNotizen \xE2\x82\xAC\r\n\xC2\xA7\xC2\xA7\r\n\r\n";
  const std::string ansiHeader = "\xA7\xA7\r\nNotizen ?\r\n\xA7\xA7\r\n\r\n";
  const std::string utf8Divider = " \r\n\r\n\xE2\x80\x93\xE2\x80\x93\r\n\r\n";
  const std::string ansiDivider = " \r\n\r\n??\r\n\r\n";
  const struct {
    std::optional<std::string> held;  // the file before the capture; nothing: it does not exist
    bool newFilesUtf8;
    std::string after;
    bool utf8;
    std::size_t replaced;
  } cases[] = {
      {std::nullopt, true, mark + utf8Header + utf8Stamp + utf8Text, true, 0},
      {std::nullopt, false, ansiHeader + ansiStamp + ansiText, false, 9},
      {mark + "old", false, mark + "old" + utf8Divider + utf8Stamp + utf8Text, true, 0},
      {mark, true, mark + utf8Divider + utf8Stamp + utf8Text, true, 0},
      {"old", true, "old" + ansiDivider + ansiStamp + ansiText, false, 9},
      {"", true, ansiDivider + ansiStamp + ansiText, false, 9},  // zero bytes: ANSI
      {"\xEF\xBB", true, "\xEF\xBB" + ansiDivider + ansiStamp + ansiText, false, 9},
      {"\xEF\xBB\xBE", true, "\xEF\xBB\xBE" + ansiDivider + ansiStamp + ansiText, false, 9},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(file);
    if (c.held) dir.Write("notes.txt", *c.held);
    settings.NewFilesUtf8 = c.newFilesUtf8;
    const CaptureOutcome outcome = Capture();
    const std::string name = c.held ? "held " + std::to_string(c.held->size()) + " bytes" : "new";
    EXPECT_EQ(Bytes(), c.after) << name << " " << c.newFilesUtf8;
    EXPECT_TRUE(outcome.written) << name;
    EXPECT_EQ(outcome.utf8, c.utf8) << name << " " << c.newFilesUtf8;
    EXPECT_EQ(outcome.characters, 17u) << name;
    EXPECT_FALSE(outcome.cut) << name;
    EXPECT_EQ(outcome.replaced, c.replaced) << name << " " << c.newFilesUtf8;
  }
}

// Replaced characters are counted as characters, whatever their length in
// UTF-8 or UTF-16; a text the code page holds replaces none.
TEST_F(ClipboardCaptureTest, AnAnsiNoteCountsTheCharactersItCannotHold) {
  settings.WriteHeader = false;
  settings.WriteTimeStamp = false;
  const struct {
    std::u16string text;
    std::string bytes;
    std::size_t characters;
    std::size_t replaced;
  } cases[] = {
      {u"caf\u00E9 \u00FF", "caf\xE9 \xFF", 6, 0},
      {u"\u0100", "?", 1, 1},  // the first character past Latin-1
      {u"a\U0001F600b", "a?b", 3, 1},
      {u"\U0001F600\U0001F600", "??", 2, 2},
      {u"\u20AC5 \u4E16", "?5 ?", 4, 2},
      {u"\xD800x", "?x", 2, 1},  // a lone surrogate is one character the file cannot hold
      {u"", "", 0, 0},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(file);
    desktop.text = c.text;
    const CaptureOutcome outcome = Capture();
    EXPECT_EQ(Bytes(), c.bytes + "\r\n") << c.bytes;
    EXPECT_FALSE(outcome.utf8);
    EXPECT_EQ(outcome.characters, c.characters) << c.bytes;
    EXPECT_EQ(outcome.replaced, c.replaced) << c.bytes;
  }
}

TEST_F(ClipboardCaptureTest, ZeroHeaderCharsLeaveEmptyRuleLines) {
  settings.NumHeaderChars = 0;
  desktop.text = u"a";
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

// The buffer counts characters in both encodings: a surrogate pair is one
// character and is never split, and a NUL ends the text without cutting it.
TEST_F(ClipboardCaptureTest, TakesAtMostBufferSizeLessOneCharactersAndStopsAtANul) {
  settings.WriteHeader = false;
  settings.WriteTimeStamp = false;
  const std::string grin = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16
  const struct {
    std::int32_t size;
    std::u16string text;
    std::string utf8;  // the text as a UTF-8 note takes it
    std::string ansi;  // and as an ANSI (Latin-1) note does
    std::size_t characters;
    bool cut;
  } cases[] = {
      {1000, std::u16string(999, u'x'), std::string(999, 'x'), std::string(999, 'x'), 999, false},
      {1000, std::u16string(999, u'x') + u"y", std::string(999, 'x'), std::string(999, 'x'), 999, true},
      {1000, std::u16string(u"ab\0cd", 5), "ab", "ab", 2, false},
      {1000, u"", "", "", 0, false},
      {4, u"ab\U0001F600", "ab" + grin, "ab?", 3, false},
      {4, u"ab\U0001F600c", "ab" + grin, "ab?", 3, true},
      {4, u"abc\U0001F600", "abc", "abc", 3, true},
      {4, std::u16string(u"abc\0d", 5), "abc", "abc", 3, false},
      {4, u"\u00E9\u00E9\u00E9\u00E9", "\xC3\xA9\xC3\xA9\xC3\xA9", "\xE9\xE9\xE9", 3, true},
      {1000, std::u16string(u"\U0001F600\0\U0001F600", 5), grin, "?", 1, false},
  };
  for (const bool utf8 : {false, true}) {
    for (const auto& c : cases) {
      std::filesystem::remove(file);
      settings.NewFilesUtf8 = utf8;
      settings.clbMaxSize = c.size;
      desktop.text = c.text;
      const CaptureOutcome outcome = Capture();
      const std::string mark = utf8 ? "\xEF\xBB\xBF" : "";
      EXPECT_EQ(Bytes(), mark + (utf8 ? c.utf8 : c.ansi) + "\r\n") << utf8 << " " << c.size << " " << c.utf8;
      EXPECT_EQ(outcome.characters, c.characters) << utf8 << " " << c.utf8;
      EXPECT_EQ(outcome.cut, c.cut) << utf8 << " " << c.utf8;
    }
  }
}

TEST_F(ClipboardCaptureTest, NoTextCreatesNothing) {
  desktop.text.reset();
  for (const bool utf8 : {false, true}) {
    settings.NewFilesUtf8 = utf8;
    EXPECT_FALSE(Capture().written);
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(desktop.buffer_sizes.empty());
}

TEST_F(ClipboardCaptureTest, AClipboardHeldByAnotherProgramGivesAnEmptyLine) {
  desktop.held_by_other_program = true;
  settings.WriteHeader = false;
  const CaptureOutcome outcome = Capture();
  EXPECT_EQ(Bytes(), kStamp + "\r\n");
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.characters, 0u);
  EXPECT_FALSE(outcome.cut);
}

// The time stamp uses the pack's fallback text when no pack is loaded, and
// our texts and the clipboard's reach an ANSI file in its code page.
TEST_F(ClipboardCaptureTest, TextsAreWrittenInTheFilesCodePage) {
  label = "Error in language pak";
  settings.HeaderString = "Notizen f\xC3\xBCr \xE2\x82\xAC";  // the euro sign is not in Latin-1
  settings.HeaderChar = "\xC2\xA7";
  settings.NumHeaderChars = 2;
  desktop.now = {"15.12.2026", "13:04:05 \xC3\xA0"};
  desktop.text = u"\u00E9t\u00E9";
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
  EXPECT_TRUE(Capture().cut);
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
  desktop.text = std::u16string(10 * 1024 * 1024, u'z');
  Capture();
  EXPECT_EQ(Bytes(), std::string(4999, 'z') + "\r\n");
  settings.clbMaxSize = 5000000;  // in the millions: bounded by the text itself
  Capture();
  EXPECT_EQ(Bytes().size(), 4999 + 2 + DividerBlock(settings).size() + 4999999 + 2);
}

}  // namespace
}  // namespace tessaro
