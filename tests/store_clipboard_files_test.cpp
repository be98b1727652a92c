#include <gtest/gtest.h>

#include "common/store/clipboard_files.h"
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

TEST(StoreClipboardFiles, SaveErasesAndWritesInOrder) {
  MemoryKeyTree memory;
  memory.SetText(kFiles, "File9", "stale");
  RecordingKeyTree tree(memory);
  SaveClipboardFiles(tree, {"C:\\a.txt", "C:\\b.txt"});
  EXPECT_EQ(tree.Log(), (std::vector<std::string>{
                            "open Software\\Orvenset\\Tessaro", "erase Clipboard\\Files",
                            "write Clipboard\\Files:NumFiles=2", "write Clipboard\\Files:File1=C:\\a.txt",
                            "write Clipboard\\Files:File2=C:\\b.txt", "close"}));
  EXPECT_EQ(memory.Text(kFiles, "File9"), std::nullopt);
  std::vector<std::string> files;
  LoadClipboardFiles(tree, files);
  EXPECT_EQ(files, (std::vector<std::string>{"C:\\a.txt", "C:\\b.txt"}));
}

}  // namespace
}  // namespace tessaro
