// The capture through the real clipboard, note files and code page under
// Wine: Unicode text into a UTF-8 note keeps every character, into an ANSI
// note it becomes the bytes the system's own plain-text form gives and the
// characters the code page lacks are counted; a clipboard another thread
// holds for a moment is waited for, one held for long gives the empty entry.

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "common/base/win32/ansi_codec.h"
#include "panel/clipboard/clipboard_capture.h"
#include "panel/clipboard/clipboard_header.h"
#include "panel/clipboard/win32/win32_clipboard_desktop.h"
#include "panel/clipboard/win32/win32_note_files.h"
#include "tests/probe/clipboard_put.h"
#include "tests/wine/shell_temp_folder.h"

namespace tessaro {
namespace {

// "Привет 世界 😀": Cyrillic, two CJK characters and a surrogate pair.
const std::wstring kUnicode = L"\x041F\x0440\x0438\x0432\x0435\x0442 \x4E16\x754C \xD83D\xDE00";
const std::string kUnicodeUtf8 =
    "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE4\xB8\x96\xE7\x95\x8C \xF0\x9F\x98\x80";

// Holds the clipboard from another thread for a time, the way a busy
// program would: opened for a window of its own. The constructor returns
// once it is held; the destructor waits for the release.
class ClipboardHolder {
 public:
  explicit ClipboardHolder(DWORD ms) : thread_([this, ms] { Hold(ms); }) {
    while (!held_ && !failed_) Sleep(1);
  }
  ~ClipboardHolder() { thread_.join(); }
  ClipboardHolder(const ClipboardHolder&) = delete;
  ClipboardHolder& operator=(const ClipboardHolder&) = delete;
  bool held() const { return held_; }

 private:
  void Hold(DWORD ms) {
    const HWND window =
        CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window || !OpenClipboard(window)) {
      failed_ = true;
      if (window) DestroyWindow(window);
      return;
    }
    held_ = true;
    Sleep(ms);
    CloseClipboard();
    DestroyWindow(window);
  }

  std::atomic<bool> held_{false};
  std::atomic<bool> failed_{false};
  std::thread thread_;
};

// The system's plain-text form of what the clipboard holds now.
std::string SystemPlainText() {
  if (!OpenClipboard(nullptr)) return "(clipboard not open)";
  std::string text;
  if (const HANDLE block = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(block));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

struct ClipboardCaptureWineTest : testing::Test {
  ClipboardCaptureWineTest() {
    settings.WriteTimeStamp = false;
    settings.WriteHeader = false;
  }
  CaptureOutcome Capture(const std::string& file) {
    const std::string header = BuildClipboardHeader(settings);
    const std::string label = "Saved";
    return CaptureClipboardText({file, settings, header, label}, {desktop, files, codec});
  }
  static std::string Bytes(const std::string& file) {
    std::ifstream in(std::filesystem::path(ToWide(file)), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  ShellTempFolder folder;
  PanelSettings settings = PanelDefaults();
  Win32ClipboardDesktop desktop{nullptr};
  Win32NoteFiles files;
  Win32AnsiCodec codec;
};

TEST_F(ClipboardCaptureWineTest, UnicodeTextKeepsEveryCharacterInAUtf8Note) {
  ASSERT_TRUE(PutClipboardUnicode(kUnicode));
  ASSERT_TRUE(desktop.HasText());
  const std::string divider = " \r\n\r\n" + std::string(60, '-') + "\r\n\r\n";
  const std::string marked = folder.Write("marked.txt", "\xEF\xBB\xBFold\r\n");
  CaptureOutcome outcome = Capture(marked);
  EXPECT_EQ(Bytes(marked), "\xEF\xBB\xBFold\r\n" + divider + kUnicodeUtf8 + "\r\n");
  EXPECT_TRUE(outcome.written);
  EXPECT_TRUE(outcome.utf8);
  EXPECT_EQ(outcome.characters, 11u);
  EXPECT_FALSE(outcome.cut);
  EXPECT_EQ(outcome.replaced, 0u);

  settings.NewFilesUtf8 = true;
  settings.WriteHeader = true;
  const std::string created = folder.File("created.txt");
  outcome = Capture(created);
  EXPECT_EQ(Bytes(created), "\xEF\xBB\xBF" + BuildClipboardHeader(settings) + "\r\n" + kUnicodeUtf8 + "\r\n");
  EXPECT_TRUE(outcome.utf8);
  EXPECT_EQ(outcome.characters, 11u);
}

// The ANSI note gets what a program reading the plain-text form would have
// got, and tells how many characters the code page could not hold.
TEST_F(ClipboardCaptureWineTest, UnicodeTextInAnAnsiNoteIsCountedWhereTheCodePageLacksIt) {
  ASSERT_EQ(GetACP(), 1252u) << "the counts below are those of the Western code page";
  ASSERT_TRUE(
      PutClipboardUnicode(L"Gr\x00FC\x00DF"
                          L"e " +
                          kUnicode));
  const std::string plain = SystemPlainText();
  const std::string note = folder.Write("plain.txt", "");
  const CaptureOutcome outcome = Capture(note);
  EXPECT_EQ(Bytes(note), " \r\n\r\n" + std::string(60, '-') + "\r\n\r\n" + plain + "\r\n");
  EXPECT_EQ(plain.substr(0, 6),
            "Gr\xFC\xDF"
            "e ");
  EXPECT_FALSE(outcome.utf8);
  EXPECT_EQ(outcome.characters, 17u);
  EXPECT_EQ(outcome.replaced, 9u);
}

// Plain text an 8-bit program put there is read as its owner wrote it, not
// through the system's Unicode copy, and is counted and cut in characters.
TEST_F(ClipboardCaptureWineTest, PlainTextFromAnAnsiProgramIsReadAsItsOwnerPutIt) {
  ASSERT_EQ(GetACP(), 1252u) << "the bytes below are those of the Western code page";
  ASSERT_TRUE(PutClipboardText("Gr\xFC\xDF" "e, \x80 5"));
  const struct {
    std::int32_t size;
    std::string utf8;
    bool cut;
  } cases[] = {
      {100, "Gr\xC3\xBC\xC3\x9F" "e, \xE2\x82\xAC 5", false},
      {11, "Gr\xC3\xBC\xC3\x9F" "e, \xE2\x82\xAC 5", false},
      {4, "Gr\xC3\xBC", true},
  };
  for (const auto& c : cases) {
    settings.clbMaxSize = c.size;
    const ClipboardText text = desktop.ReadText(CaptureBufferSize(settings));
    EXPECT_EQ(text.utf8, c.utf8) << c.size;
    EXPECT_EQ(text.cut, c.cut) << c.size;
  }
  settings.clbMaxSize = 100;
  const std::string note = folder.Write("ansi.txt", "");
  const CaptureOutcome outcome = Capture(note);
  EXPECT_EQ(Bytes(note), " \r\n\r\n" + std::string(60, '-') + "\r\n\r\nGr\xFC\xDF" "e, \x80 5\r\n");
  EXPECT_EQ(outcome.characters, 10u);
  EXPECT_EQ(outcome.replaced, 0u);
}

// The buffer counts characters of the Unicode text: a surrogate pair at its
// edge is taken whole or not at all.
TEST_F(ClipboardCaptureWineTest, TheBufferCountsCharactersAndNeverSplitsAPair) {
  ASSERT_TRUE(PutClipboardUnicode(kUnicode));
  const struct {
    std::int32_t size;
    std::string utf8;
    bool cut;
  } cases[] = {
      {12, kUnicodeUtf8, false},
      {11, kUnicodeUtf8.substr(0, kUnicodeUtf8.size() - 4), true},
      {8, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 ", true},
  };
  for (const auto& c : cases) {
    settings.clbMaxSize = c.size;
    const ClipboardText text = desktop.ReadText(CaptureBufferSize(settings));
    EXPECT_EQ(text.utf8, c.utf8) << c.size;
    EXPECT_EQ(text.characters, static_cast<std::size_t>(c.size - 1)) << c.size;
    EXPECT_EQ(text.cut, c.cut) << c.size;
  }
}

TEST_F(ClipboardCaptureWineTest, AClipboardHeldForAMomentIsWaitedFor) {
  ASSERT_TRUE(PutClipboardUnicode(kUnicode));
  const ClipboardHolder holder(200);
  ASSERT_TRUE(holder.held());
  EXPECT_EQ(desktop.ReadText(100).utf8, kUnicodeUtf8);
}

// Held longer than the half second the capture waits: the empty entry.
TEST_F(ClipboardCaptureWineTest, AClipboardHeldForLongGivesTheEmptyEntry) {
  ASSERT_TRUE(PutClipboardUnicode(kUnicode));
  const std::string note = folder.Write("held.txt", "\xEF\xBB\xBF");
  const ClipboardHolder holder(1500);
  ASSERT_TRUE(holder.held());
  const CaptureOutcome outcome = Capture(note);
  EXPECT_EQ(Bytes(note), "\xEF\xBB\xBF \r\n\r\n" + std::string(60, '-') + "\r\n\r\n\r\n");
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.characters, 0u);
}

}  // namespace
}  // namespace tessaro
