// The directory search, the finder and the folder browser under Wine.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/base/text.h"
#include "common/base/win32/handle.h"
#include "common/base/win32/wide.h"
#include "common/ui/win32/win32_ui.h"
#include "config/controls/find_in_dir.h"
#include "config/controls/path_dialog.h"
#include "config/controls/win32/win32_file_search.h"
#include "config/controls/win32/win32_folder_browser.h"
#include "tests/wine/shell_temp_folder.h"
#include "tests/wine/ui_wait.h"

namespace tessaro {
namespace {

std::set<std::string> Names(FileSearch& search, const std::string& pattern) {
  std::set<std::string> names;
  const auto entries = search.Find(pattern);
  TSearchRec entry;
  while (entries->Next(entry)) names.insert(entry.Name + (entry.IsDirectory() ? "\\" : ""));
  return names;
}

TEST(FileSearchWineTest, FindsByMaskWithEveryAttribute) {
  ShellTempFolder folder;
  folder.Write("a.exe", "12345");
  folder.Write("b.txt", "");
  folder.Write("hidden.exe", "");
  SetFileAttributesW(ToWide(folder.File("hidden.exe")).c_str(), FILE_ATTRIBUTE_HIDDEN);
  CreateDirectoryW(ToWide(folder.File("sub")).c_str(), nullptr);
  Win32FileSearch search;
  EXPECT_EQ(Names(search, folder.Path() + "\\*.exe"), (std::set<std::string>{"a.exe", "hidden.exe"}));
  EXPECT_EQ(Names(search, folder.Path() + "\\*.*"),
            (std::set<std::string>{".\\", "..\\", "a.exe", "b.txt", "hidden.exe", "sub\\"}));
  EXPECT_EQ(Names(search, folder.Path() + "\\s*"), (std::set<std::string>{"sub\\"}));
  EXPECT_TRUE(Names(search, folder.Path() + "\\gone\\*.*").empty());
  EXPECT_TRUE(Names(search, folder.Path() + "\\*.none").empty());

  const auto entries = search.Find(folder.Path() + "\\a.exe");
  TSearchRec entry;
  ASSERT_TRUE(entries->Next(entry));
  EXPECT_EQ(entry.Size, 5u);
  EXPECT_GT(entry.Time, 0);
  EXPECT_FALSE(entry.IsDirectory());
  EXPECT_FALSE(entries->Next(entry));
}

// Starts a Unix program (Wine starts those too). Its process handle cannot
// be waited for in every Wine build, so callers look for its effect.
void StartUnix(const std::string& program, const std::string& arguments) {
  std::wstring command = ToWide(program + " " + arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(ToWide("Z:" + program).c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &startup, &process))
      << program;
  const KernelHandle thread(process.hThread);
  const KernelHandle running(process.hProcess);
}

// A folder under the Unix /tmp, reached through Z:, so Unix symbolic links
// can be made in it; removed with everything in it afterwards.
class UnixTempFolder {
 public:
  UnixTempFolder() : unix_("/tmp/tessaro-loop-" + std::to_string(GetCurrentProcessId())) {
    CreateDirectoryW(ToWide(Path()).c_str(), nullptr);
  }
  ~UnixTempFolder() { StartUnix("/bin/rm", "-rf " + unix_); }
  UnixTempFolder(const UnixTempFolder&) = delete;
  UnixTempFolder& operator=(const UnixTempFolder&) = delete;

  std::string Path() const { return "Z:" + unix_; }
  void Folder(const std::string& relative) const {
    CreateDirectoryW(ToWide(Path() + "\\" + relative).c_str(), nullptr);
  }
  void File(const std::string& relative) const {
    const FileHandle file(CreateFileW(ToWide(Path() + "\\" + relative).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, 0, nullptr));
    EXPECT_TRUE(file) << relative;
  }
  // A symbolic link at relative (with "/") to target (relative to the folder).
  void Link(const std::string& target, const std::string& relative) const {
    StartUnix("/bin/ln", "-s " + unix_ + "/" + target + " " + unix_ + "/" + relative);
    std::string path = Path() + "/" + relative;
    std::replace(path.begin(), path.end(), '/', '\\');
    for (int wait = 0; wait < 100 && GetFileAttributesW(ToWide(path).c_str()) == INVALID_FILE_ATTRIBUTES;
         ++wait)
      Sleep(50);
    ASSERT_NE(GetFileAttributesW(ToWide(path).c_str()), INVALID_FILE_ATTRIBUTES) << relative;
  }

 private:
  std::string unix_;
};

// Two links back up the tree: the scan ends, and each program is found once,
// under the path it was first reached by.
TEST(FindInDirWineTest, EndsInALoopOfUnixLinksAndFindsEachProgramOnce) {
  UnixTempFolder folder;
  folder.File("a.exe");
  folder.Folder("sub");
  folder.File("sub\\b.exe");
  folder.Link("", "sub/up");
  folder.Link("sub", "sub/again");
  Win32FileSearch search;
  const auto root = search.Identify(folder.Path() + "\\");
  ASSERT_TRUE(root);
  EXPECT_EQ(search.Identify(folder.Path() + "\\sub\\up\\"), root);
  EXPECT_EQ(search.Identify(folder.Path() + "\\sub\\again\\"), search.Identify(folder.Path() + "\\sub\\"));
  EXPECT_NE(search.Identify(folder.Path() + "\\sub\\"), root);
  EXPECT_FALSE(search.Identify(folder.Path() + "\\gone\\"));

  Win32Ui ui("Tessaro");
  TFindInDir finder(search, ui.application());
  finder.InitialDir = folder.Path();
  finder.SetFileMask("*.exe");
  finder.ScanSubfolders = true;
  std::vector<std::string> found;
  finder.OnFoundFile = [&](TFindInDir& f) { found.push_back(f.CurrentDir() + f.CurrentName()); };
  finder.Execute();
  EXPECT_EQ(found, (std::vector<std::string>{folder.Path() + "\\a.exe", folder.Path() + "\\sub\\b.exe"}));
}

TEST(FindInDirWineTest, ScansTheTreeInOrderAndKeepsMessagesFlowing) {
  ShellTempFolder folder;
  folder.Write("a.exe", "");
  CreateDirectoryW(ToWide(folder.File("sub")).c_str(), nullptr);
  folder.Write("sub\\b.exe", "");
  CreateDirectoryW(ToWide(folder.File("sub\\deeper")).c_str(), nullptr);
  folder.Write("sub\\deeper\\c.exe", "");
  Win32Ui ui("Tessaro");
  Win32FileSearch search;
  TFindInDir finder(search, ui.application());
  finder.InitialDir = folder.Path();
  finder.SetFileMask("*.exe");
  finder.ScanSubfolders = true;
  std::vector<std::string> log;
  finder.OnFoundFile = [&](TFindInDir& f) { log.push_back(f.CurrentDir() + f.CurrentName()); };
  finder.OnChangeDir = [&](TFindInDir& f) { log.push_back("into " + f.SearchRec().Name); };
  finder.OnEndScan = [&](TFindInDir&) { log.push_back("end"); };
  // A message posted before the scan is handled during it.
  auto timer = ui.CreateTimer();
  int ticks = 0;
  timer->set_interval(1);
  timer->set_on_timer([&](Timer&) {
    ++ticks;
    timer->set_enabled(false);
  });
  Sleep(20);
  finder.Execute();
  const std::string root = folder.Path() + "\\";
  EXPECT_EQ(log, (std::vector<std::string>{root + "a.exe", "into sub", root + "sub\\b.exe", "into deeper",
                                           root + "sub\\deeper\\c.exe", "end"}));
  EXPECT_EQ(ticks, 1) << "the timer ticked while the scan ran";
}

// Waits for the folder browser and answers it with a button.
void AnswerBrowser(int button) {
  const HWND browser = WaitForWindow(L"#32770", nullptr);
  if (!browser) return;
  Sleep(200);  // the browser fills its tree after it shows
  PostMessageW(GetDlgItem(browser, button), BM_CLICK, 0, 0);
}

// Wine 8's browser neither moves to a folder set with BFFM_SETSELECTIONW
// nor reports BFFM_SELCHANGED, so only what it does report is checked: it
// opens, and OK answers a folder with a file-system path.
TEST(PathDialogWineTest, OpensAndAnswersTheChosenFolder) {
  ShellTempFolder folder;
  Win32Ui ui("Tessaro");
  Win32FolderBrowser browser;
  TPathDialog dialog(browser, ui.dialogs(), 0, "Tessaro");
  dialog.Title = "Pick a folder";
  dialog.ShowStatus = true;
  dialog.SetStatusText("Status here");
  dialog.SetDirectory(folder.Path() + "\\");
  EXPECT_EQ(dialog.Directory(), folder.Path());
  int shows = 0;
  dialog.OnShow = [&](TPathDialog&) { ++shows; };
  std::thread answer(AnswerBrowser, IDOK);
  const bool chosen = dialog.Execute();
  answer.join();
  EXPECT_TRUE(chosen);
  EXPECT_EQ(shows, 1);
  const DWORD attributes = GetFileAttributesW(ToWide(dialog.Directory()).c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      << dialog.Directory();
}

TEST(PathDialogWineTest, CancelAnswersFalseAndKeepsTheDirectory) {
  Win32Ui ui("Tessaro");
  Win32FolderBrowser browser;
  TPathDialog dialog(browser, ui.dialogs(), 0, "Tessaro");
  dialog.SetDirectory("C:\\windows\\");
  std::thread answer(AnswerBrowser, IDCANCEL);
  EXPECT_FALSE(dialog.Execute());
  answer.join();
  EXPECT_EQ(dialog.Directory(), "C:\\windows");
}

}  // namespace
}  // namespace tessaro
