#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/controls/find_in_dir.h"
#include "tests/doubles/controls_fs_search.h"
#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

class FindInDirTest : public ::testing::Test {
 protected:
  FindInDirTest() {
    tree_.File("a.exe");
    tree_.File("readme.txt");
    tree_.File("sub/b.exe");
    tree_.File("sub/notes.txt");
    tree_.File("sub/deeper/c.exe");
    tree_.Folder("sub/empty");
    finder_.InitialDir = tree_.path().string();
    finder_.OnFoundFile = [this](TFindInDir& f) { Log("file", f); };
    finder_.OnFoundDir = [this](TFindInDir& f) { Log("dir", f); };
    finder_.OnChangeDir = [this](TFindInDir& f) { Log("change", f); };
    finder_.OnEndScan = [this](TFindInDir&) { log_.push_back("end"); };
  }

  // "kind <dir below the root>|<name>|<mask index>|<search record name>"
  void Log(const std::string& kind, TFindInDir& f) {
    std::string dir = f.CurrentDir();
    EXPECT_TRUE(dir.starts_with(tree_.Root())) << dir;
    EXPECT_TRUE(dir.ends_with("\\")) << dir;
    dir.erase(0, tree_.Root().size());
    log_.push_back(kind + " " + dir + "|" + f.CurrentName() + "|" + std::to_string(f.MaskIndex()) + "|" +
                   f.SearchRec().Name);
  }

  FolderTempTree tree_;
  FsFileSearch search_;
  HeadlessApplication application_;
  TFindInDir finder_{search_, application_};
  std::vector<std::string> log_;
};

TEST_F(FindInDirTest, ReportsFilesBeforeEnteringSubdirectoriesDepthFirst) {
  finder_.SetFileMask("*.exe");
  finder_.ScanSubfolders = true;
  finder_.Execute();
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "file |a.exe|0|a.exe",
                      "change ||-1|sub",
                      "file sub\\|b.exe|0|b.exe",
                      "change sub\\||-1|deeper",
                      "file sub\\deeper\\|c.exe|0|c.exe",
                      "change sub\\||-1|empty",
                      "end",
                  }));
}

// A link back to the root and a second way into "sub": a folder reached again
// is not walked again, and links the platform marks are not entered at all.
TEST_F(FindInDirTest, NeverWalksAFolderTwiceNorEntersMarkedLinks) {
  std::filesystem::create_directory_symlink(tree_.path(), tree_.path() / "sub/deeper/loop");
  std::filesystem::create_directory_symlink(tree_.path() / "sub", tree_.path() / "twin");
  const struct {
    bool marked;
    std::vector<std::string> log;
  } cases[] = {
      {false,
       {"file |a.exe|0|a.exe", "change ||-1|sub", "file sub\\|b.exe|0|b.exe", "change sub\\||-1|deeper",
        "file sub\\deeper\\|c.exe|0|c.exe", "change sub\\deeper\\||-1|loop", "change sub\\||-1|empty",
        "change ||-1|twin", "end"}},
      {true,
       {"file |a.exe|0|a.exe", "change ||-1|sub", "file sub\\|b.exe|0|b.exe", "change sub\\||-1|deeper",
        "file sub\\deeper\\|c.exe|0|c.exe", "change sub\\||-1|empty", "end"}},
  };
  finder_.SetFileMask("*.exe");
  finder_.ScanSubfolders = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marked);
    log_.clear();
    search_.linksAreReparsePoints = c.marked;
    finder_.Execute();
    EXPECT_EQ(log_, c.log);
  }
}

TEST_F(FindInDirTest, WithoutSubfoldersOnlyTheFirstFolder) {
  finder_.SetFileMask("*.exe");
  finder_.Execute();
  EXPECT_EQ(log_, (std::vector<std::string>{"file |a.exe|0|a.exe", "end"}));
}

TEST_F(FindInDirTest, NoMaskReportsOnlyTheEnd) {
  finder_.ScanSubfolders = true;
  finder_.Execute();
  EXPECT_EQ(log_, (std::vector<std::string>{"end"}));
  EXPECT_TRUE(search_.searched.empty());
  EXPECT_TRUE(finder_.Masks.empty());
}

TEST_F(FindInDirTest, TheFirstFileMaskStaysInMasks) {
  finder_.SetFileMask("*.exe");
  finder_.Execute();
  finder_.SetFileMask("*.txt");
  log_.clear();
  finder_.Execute();
  EXPECT_EQ(log_, (std::vector<std::string>{"file |a.exe|0|a.exe", "end"}));
  EXPECT_EQ(finder_.Masks, (std::vector<std::string>{"*.exe"}));
}

TEST_F(FindInDirTest, MasksInOrderWithDirectoryMasksAndEmptyOnesSkipped) {
  finder_.Masks = {"*.txt", "", "S*\\", "*.exe"};
  finder_.InitialDir = tree_.Root();  // already ending in "\"
  finder_.ScanSubfolders = true;
  finder_.Execute();
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "file |readme.txt|0|readme.txt",
                      "dir |sub\\|2|sub",
                      "file |a.exe|3|a.exe",
                      "change ||-1|sub",
                      "file sub\\|notes.txt|0|notes.txt",
                      "file sub\\|b.exe|3|b.exe",
                      "change sub\\||-1|deeper",
                      "file sub\\deeper\\|c.exe|3|c.exe",
                      "change sub\\||-1|empty",
                      "end",
                  }));
  const std::string root = tree_.Root();
  EXPECT_EQ(std::vector<std::string>(search_.searched.begin(), search_.searched.begin() + 4),
            (std::vector<std::string>{root + "*.txt", root + "S*", root + "*.exe", root + "*.*"}));
}

TEST_F(FindInDirTest, AMissingFolderGivesOnlyTheEnd) {
  finder_.InitialDir = tree_.Dir() + "gone";
  finder_.SetFileMask("*.*");
  finder_.ScanSubfolders = true;
  finder_.Execute();
  EXPECT_EQ(log_, (std::vector<std::string>{"end"}));
}

TEST_F(FindInDirTest, MessagesRunAfterEveryEntry) {
  std::vector<int> runsAtReport;
  finder_.OnFoundFile = [&](TFindInDir&) { runsAtReport.push_back(application_.process_messages_calls); };
  finder_.SetFileMask("*.*");
  finder_.ScanSubfolders = true;
  finder_.Execute();
  // Root: ".", "..", a.exe, readme.txt, sub; so a.exe is the third entry.
  ASSERT_EQ(runsAtReport.size(), 5u);
  EXPECT_EQ(runsAtReport[0], 2);
  EXPECT_EQ(runsAtReport[1], 3);
  for (std::size_t i = 1; i < runsAtReport.size(); ++i) EXPECT_GT(runsAtReport[i], runsAtReport[i - 1]);
  EXPECT_EQ(application_.waits, 0) << "never paused";
}

TEST_F(FindInDirTest, StopEndsTheWholeScanAndStillReportsTheEnd) {
  finder_.SetFileMask("*.exe");
  finder_.ScanSubfolders = true;
  finder_.OnChangeDir = [this](TFindInDir& f) {
    Log("change", f);
    f.StopScan = true;
  };
  finder_.Execute();
  EXPECT_EQ(log_, (std::vector<std::string>{"file |a.exe|0|a.exe", "change ||-1|sub", "end"}));
  log_.clear();
  finder_.OnChangeDir = nullptr;
  finder_.Execute();
  EXPECT_EQ(log_.size(), 4u) << "a new scan clears StopScan";
}

TEST_F(FindInDirTest, APausedScanWaitsForMessagesUntilResumedOrStopped) {
  finder_.SetFileMask("*.exe");
  finder_.ScanSubfolders = true;
  finder_.Pause = true;  // cleared by Execute
  finder_.OnFoundFile = [this](TFindInDir& f) {
    Log("file", f);
    if (f.CurrentName() == "a.exe") f.Pause = true;
  };
  int messageRounds = 0;
  application_.on_process_messages = [&] {
    if (finder_.Pause && ++messageRounds == 3) {
      EXPECT_EQ(log_.size(), 1u) << "nothing happens while paused";
      finder_.Pause = false;
    }
  };
  finder_.Execute();
  EXPECT_EQ(messageRounds, 3);
  EXPECT_EQ(application_.waits, 2);
  EXPECT_EQ(log_.size(), 7u);

  log_.clear();
  messageRounds = 0;
  application_.on_process_messages = [&] {
    if (finder_.Pause && ++messageRounds == 2) finder_.StopScan = true;
  };
  finder_.Execute();
  EXPECT_EQ(log_, (std::vector<std::string>{"file |a.exe|0|a.exe", "end"}));
}

TEST_F(FindInDirTest, FileMaskIsCutTo255Characters) {
  finder_.SetFileMask(std::string(300, 'x'));
  EXPECT_EQ(finder_.FileMask().size(), 255u);
}

}  // namespace
}  // namespace tessaro
