// The two file choosers on the system's open-file dialog, answered by a
// watcher thread that types into the dialog's name box and presses Open:
// the picture chooser offers its filter and gives the chosen path; the
// several-files chooser offers no filter, gives one path or each chosen
// name with its folder, and leaves the current directory as it was.

#include <gtest/gtest.h>
#include <windows.h>
// dlgs.h needs windows.h first.
#include <dlgs.h>

#include <string>
#include <thread>
#include <vector>

#include "common/base/win32/wide.h"
#include "common/ui/win32/win32_dialogs.h"
#include "tests/wine/shell_temp_folder.h"
#include "tests/wine/ui_wait.h"

namespace tessaro {
namespace {

// The open dialog's file types, in order.
std::vector<std::wstring> FileTypes(HWND dialog) {
  std::vector<std::wstring> types;
  const HWND combo = GetDlgItem(dialog, cmb1);
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    if (SendMessageW(combo, CB_GETLBTEXTLEN, i, 0) < 255)
      SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    types.emplace_back(text);
  }
  return types;
}

BOOL CALLBACK FindEdit(HWND child, LPARAM lParam) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  if (lstrcmpiW(name, L"Edit") != 0) return TRUE;
  *reinterpret_cast<HWND*>(lParam) = child;
  return FALSE;
}

// The dialog's one edit: the name box (inside a combo box).
HWND NameBox(HWND dialog) {
  HWND edit = nullptr;
  EnumChildWindows(dialog, &FindEdit, reinterpret_cast<LPARAM>(&edit));
  return edit;
}

// Types each entry in turn into the name box of the open dialog and presses
// Open, pausing between them while the dialog moves into a typed folder;
// answered once the entries closed the dialog.
class ChooserAnswerer {
 public:
  explicit ChooserAnswerer(std::vector<std::wstring> entries)
      : thread_([this, entries] {
          const HWND dialog = WaitForWindow(L"#32770", L"Open");
          if (!dialog) return;
          types_ = FileTypes(dialog);
          for (const std::wstring& entry : entries) {
            Sleep(300);
            SendMessageW(NameBox(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(entry.c_str()));
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
          }
          // A dialog the entries did not close is cancelled, and the test fails.
          for (int wait = 0; wait < 300 && IsWindow(dialog); ++wait) Sleep(50);
          found_ = !IsWindow(dialog);
          if (!found_) PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }) {}
  ~ChooserAnswerer() { Finish(); }
  bool answered() {
    Finish();
    return found_;
  }
  const std::vector<std::wstring>& types() {
    Finish();
    return types_;
  }

 private:
  void Finish() {
    if (thread_.joinable()) thread_.join();
  }

  bool found_ = false;
  std::vector<std::wstring> types_;
  std::thread thread_;
};

class FileChooserWineTest : public ::testing::Test {
 protected:
  FileChooserWineTest() {
    folder.Write("wood.bmp", "BM");
    folder.Write("a.txt", "a");
    folder.Write("b.txt", "b");
  }

  ShellTempFolder folder;
  Win32Dialogs dialogs{[] { return HWND{}; }};
};

TEST_F(FileChooserWineTest, ThePictureChooserOffersItsFilterAndGivesThePath) {
  ChooserAnswerer answerer({ToWide(folder.File("wood.bmp"))});
  const std::optional<std::string> chosen = dialogs.OpenPicture("Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico");
  ASSERT_TRUE(answerer.answered());
  EXPECT_EQ(answerer.types(), (std::vector<std::wstring>{L"Bitmaps (*.bmp)", L"Icons (*.ico)"}));
  EXPECT_EQ(chosen, folder.File("wood.bmp"));
}

TEST_F(FileChooserWineTest, TheFilesChooserGivesOneOrSeveralPathsAndKeepsTheDirectory) {
  const struct {
    const char* name;
    std::vector<std::wstring> typed;
    std::vector<std::string> expected;
  } cases[] = {
      {"one", {ToWide(folder.File("a.txt"))}, {folder.File("a.txt")}},
      {"two", {ToWide(folder.Path()), L"\"a.txt\" \"b.txt\""}, {folder.File("a.txt"), folder.File("b.txt")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wchar_t before[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, before);
    ChooserAnswerer answerer(c.typed);
    const std::vector<std::string> chosen = dialogs.OpenFiles();
    ASSERT_TRUE(answerer.answered());
    EXPECT_TRUE(answerer.types().empty());  // no filter
    EXPECT_EQ(chosen, c.expected);
    wchar_t after[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, after);
    EXPECT_STREQ(after, before);
  }
}

}  // namespace
}  // namespace tessaro
