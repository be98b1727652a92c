#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/store/clipboard_files.h"
#include "tests/doubles/cut_off_key_tree.h"
#include "tests/doubles/memory_key_tree.h"
#include "tests/doubles/recording_key_tree.h"

namespace tessaro {
namespace {

constexpr const char* kFiles = "Clipboard\\Files";

TEST(StoreClipboardFiles, LoadRepeatsMissingNamesSkipsEmptyOnesAndCuts) {
  struct Case {
    const char* numFiles;
    std::vector<std::string> expected;
  };
  const std::string longName(300, 'f');
  const std::string cut(255, 'f');
  // File1 "a", File2 missing (repeats a), File3 "" (skipped), File4 missing (repeats ""), File5 long.
  const Case cases[] = {
      {"0", {}},
      {"-3", {}},
      {"abc", {}},
      {"2", {"a", "a"}},
      {"5", {"a", "a", cut}},
      {"6", {"a", "a", cut, cut}},
  };
  for (const auto& c : cases) {
    MemoryKeyTree tree;
    tree.SetText(kFiles, "NumFiles", c.numFiles);
    tree.SetText(kFiles, "File1", "a");
    tree.SetText(kFiles, "File3", "");
    tree.SetText(kFiles, "File5", longName);
    std::vector<std::string> files{"old"};
    LoadClipboardFiles(tree, files);
    EXPECT_EQ(files, c.expected) << c.numFiles;
  }
}

TEST(StoreClipboardFiles, HugeCountReadsAtMostTheCap) {
  MemoryKeyTree tree;
  tree.SetText(kFiles, "NumFiles", "2147483647");
  tree.SetText(kFiles, "File1", "C:\\notes.txt");
  std::vector<std::string> files;
  LoadClipboardFiles(tree, files);
  EXPECT_EQ(files.size(), static_cast<std::size_t>(kMaxClipboardFiles));
}

// The new list goes to the journal first; only then is the old one erased.
TEST(StoreClipboardFiles, SaveWritesTheJournalThenErasesAndWritesInOrder) {
  MemoryKeyTree memory;
  memory.SetText(kFiles, "File9", "stale");
  RecordingKeyTree tree(memory);
  SaveClipboardFiles(tree, {"C:\\a.txt", "C:\\b.txt"});
  const std::vector<std::string>& log = tree.Log();
  const auto complete = std::find(log.begin(), log.end(), "write ClipboardJournal:Complete=1");
  ASSERT_NE(complete, log.end());
  EXPECT_NE(std::find(log.begin(), complete, "write ClipboardJournal\\Clipboard\\Files:File2=C:\\b.txt"),
            complete);
  const std::vector<std::string> sections(complete + 1, complete + 5);
  EXPECT_EQ(sections, (std::vector<std::string>{"erase Clipboard\\Files", "write Clipboard\\Files:NumFiles=2",
                                                "write Clipboard\\Files:File1=C:\\a.txt",
                                                "write Clipboard\\Files:File2=C:\\b.txt"}));
  EXPECT_EQ(memory.Text(kFiles, "File9"), std::nullopt);
  EXPECT_FALSE(memory.HasSection("ClipboardJournal"));
  std::vector<std::string> files;
  LoadClipboardFiles(tree, files);
  EXPECT_EQ(files, (std::vector<std::string>{"C:\\a.txt", "C:\\b.txt"}));
}

// Cut off after any change, by a kill or by failing writes, a save leaves
// the old list or the new one for the next load, never a mix or none.
TEST(StoreClipboardFiles, ASaveCutOffAnywhereLeavesTheOldOrTheNewList) {
  const std::vector<std::string> oldList{"C:\\notes.txt", "C:\\todo.txt", "D:\\log.txt"};
  const std::vector<std::string> newList{"E:\\ideas.txt", "C:\\notes.txt"};
  MemoryKeyTree probe;
  SaveClipboardFiles(probe, oldList);
  CutOffKeyTree counting(probe, 1 << 30, Cut::Kill);
  SaveClipboardFiles(counting, newList);
  ASSERT_GT(counting.changes(), 8);
  for (const Cut cut : {Cut::Kill, Cut::Fail}) {
    for (int left = 0; left <= counting.changes(); ++left) {
      SCOPED_TRACE((cut == Cut::Kill ? "killed after " : "failing after ") + std::to_string(left));
      MemoryKeyTree memory;
      SaveClipboardFiles(memory, oldList);
      CutOffKeyTree tree(memory, left, cut);
      try {
        SaveClipboardFiles(tree, newList);
      } catch (const TessaroError&) {
      }
      std::vector<std::string> files;
      LoadClipboardFiles(memory, files);
      EXPECT_TRUE(files == oldList || files == newList) << files.size() << " files";
      // After a kill the load finishes or drops what the save left of its journal.
      if (cut == Cut::Kill) {
        EXPECT_FALSE(memory.HasSection("ClipboardJournal"));
      }
    }
  }
}

}  // namespace
}  // namespace tessaro
