#include <gtest/gtest.h>

#include "common/base/error.h"
#include "common/store/settings_operations.h"
#include "tests/doubles/memory_key_tree.h"
#include "tests/doubles/recording_key_tree.h"

namespace tessaro {
namespace {

const StoredGroup kPrograms{"Programs", "Programs", {}};

TEST(StoreLoadLists, EmptyRegistryGivesOneProgramsGroup) {
  MemoryKeyTree tree;
  StoredLists lists;
  lists.folders = {{"old", "C:\\old"}};  // replaced
  lists.groups = {{"old", "old", {}}};
  lists.lastActiveGroup = 3;
  LoadLists(tree, lists);
  EXPECT_TRUE(lists.folders.empty());
  EXPECT_EQ(lists.groups, std::vector<StoredGroup>{kPrograms});
  EXPECT_EQ(lists.lastActiveGroup, 3);  // kept: nothing stored
  EXPECT_TRUE(tree.HasSection(""));
  EXPECT_TRUE(tree.SubkeyNames("").empty());
}

TEST(StoreLoadLists, ReadsFoldersGroupsAndLinks) {
  MemoryKeyTree tree;
  tree.SetText("Dirs", "NumDirs", "2");
  tree.SetText("Dirs", "Nam1", "Tools");
  tree.SetText("Dirs", "Dir1", "C:\\Tools");
  tree.SetText("Dirs", "Nam2", "Docs");
  tree.SetText("Dirs", "Dir2", "D:\\Docs");
  tree.SetText("Groups", "NumGroups", "4");
  tree.SetText("Groups", "LastActiveGroup", "1");
  tree.SetText("Groups\\Group1", "Name", "Office");
  tree.SetText("Groups\\Group1", "Hint", "Office programs");
  tree.SetText("Groups\\Group1", "NumItems", "3");
  tree.SetText("Groups\\Group1", "Nam1", "Edit");
  tree.SetText("Groups\\Group1", "Item1", "C:\\edit.exe");
  tree.SetText("Groups\\Group1", "Nam2", "NoTarget");  // skipped: no Item2
  tree.SetText("Groups\\Group1", "Nam3", "Calc");
  tree.SetText("Groups\\Group1", "Item3", "C:\\calc.exe");
  tree.SetText("Groups\\Group2", "Name", "NoHint");  // skipped with its links
  tree.SetText("Groups\\Group2", "NumItems", "1");
  tree.SetText("Groups\\Group2", "Nam1", "x");
  tree.SetText("Groups\\Group2", "Item1", "y");
  tree.SetText("Groups\\Group3", "Name", "EmptyHint");
  tree.SetText("Groups\\Group3", "Hint", "");
  tree.SetText("Groups\\Group4", "Name", "Web");
  tree.SetText("Groups\\Group4", "Hint", "Browsers");

  StoredLists lists;
  LoadLists(tree, lists);
  EXPECT_EQ(lists.folders, (std::vector<ListEntry>{{"Tools", "C:\\Tools"}, {"Docs", "D:\\Docs"}}));
  EXPECT_EQ(lists.groups,
            (std::vector<StoredGroup>{
                {"Office", "Office programs", {{"Edit", "C:\\edit.exe"}, {"Calc", "C:\\calc.exe"}}},
                {"Web", "Browsers", {}}}));
  EXPECT_EQ(lists.lastActiveGroup, 1);
}

TEST(StoreLoadLists, CountsAndRepeatedFolders) {
  struct Case {
    const char* numDirs;
    std::size_t folders;
  };
  // Nam1/Dir1 and Nam2/Dir2 are stored; a missing pair repeats the one before.
  const Case cases[] = {{"3", 3}, {"65537", 1}, {"0x10002", 2}, {"-1", 65535}, {"0", 0}, {"abc", 0}};
  for (const auto& c : cases) {
    MemoryKeyTree tree;
    tree.SetText("Dirs", "NumDirs", c.numDirs);
    tree.SetText("Dirs", "Nam1", "One");
    tree.SetText("Dirs", "Dir1", "C:\\One");
    tree.SetText("Dirs", "Nam2", "Two");
    tree.SetText("Dirs", "Dir2", "C:\\Two");
    StoredLists lists;
    LoadLists(tree, lists);
    ASSERT_EQ(lists.folders.size(), c.folders) << c.numDirs;
    if (c.folders >= 3) {
      EXPECT_EQ(lists.folders[2], (ListEntry{"Two", "C:\\Two"}));
    }
  }
}

TEST(StoreLoadLists, HalfStoredFolderTakesTheOtherHalfFromTheOneBefore) {
  MemoryKeyTree tree;
  tree.SetText("Dirs", "NumDirs", "3");
  tree.SetText("Dirs", "Nam1", "One");
  tree.SetText("Dirs", "Dir1", "C:\\One");
  tree.SetText("Dirs", "Nam2", "");  // stored empty: skipped, and the next name defaults to empty
  tree.SetText("Dirs", "Dir3", "C:\\Three");
  StoredLists lists;
  LoadLists(tree, lists);
  EXPECT_EQ(lists.folders, (std::vector<ListEntry>{{"One", "C:\\One"}}));

  tree.SetText("Dirs", "Nam2", "Two");
  LoadLists(tree, lists);
  EXPECT_EQ(lists.folders,
            (std::vector<ListEntry>{{"One", "C:\\One"}, {"Two", "C:\\One"}, {"Two", "C:\\Three"}}));
}

TEST(StoreLoadLists, NoCountedGroupGivesProgramsOnlyToThePanel) {
  MemoryKeyTree tree;
  tree.SetText("Groups", "NumGroups", "0");
  tree.SetText("Groups\\Group1", "Name", "Office");
  tree.SetText("Groups\\Group1", "Hint", "Office");
  StoredLists panel;
  LoadLists(tree, panel);
  EXPECT_EQ(panel.groups, std::vector<StoredGroup>{kPrograms});
  StoredLists config;
  LoadConfigLists(tree, config);
  EXPECT_TRUE(config.groups.empty());
}

TEST(StoreLoadLists, CutsEntriesTo255Characters) {
  const std::string longText(300, 'n');
  MemoryKeyTree tree;
  tree.SetText("Dirs", "NumDirs", "1");
  tree.SetText("Dirs", "Nam1", longText);
  tree.SetText("Dirs", "Dir1", longText);
  tree.SetText("Groups", "NumGroups", "1");
  tree.SetText("Groups\\Group1", "Name", longText);
  tree.SetText("Groups\\Group1", "Hint", longText);
  tree.SetText("Groups\\Group1", "NumItems", "1");
  tree.SetText("Groups\\Group1", "Nam1", longText);
  tree.SetText("Groups\\Group1", "Item1", longText);
  StoredLists lists;
  LoadLists(tree, lists);
  const std::string cut(255, 'n');
  EXPECT_EQ(lists.folders, (std::vector<ListEntry>{{cut, cut}}));
  EXPECT_EQ(lists.groups, (std::vector<StoredGroup>{{cut, cut, {{cut, cut}}}}));
}

TEST(StoreLoadLists, ReadOrdersOfThePanelAndTheConfigurationProgram) {
  MemoryKeyTree memory;
  memory.SetText("Dirs", "NumDirs", "1");
  memory.SetText("Groups", "NumGroups", "2");
  memory.SetText("Groups\\Group1", "Name", "A");
  memory.SetText("Groups\\Group1", "Hint", "B");
  memory.SetText("Groups\\Group1", "NumItems", "1");
  RecordingKeyTree tree(memory);
  const std::vector<std::string> groupReads{"read Groups:NumGroups",    "read Groups\\Group1:Name",
                                            "read Groups\\Group1:Hint", "read Groups\\Group1:NumItems",
                                            "read Groups\\Group1:Nam1", "read Groups\\Group1:Item1",
                                            "read Groups\\Group2:Name", "read Groups\\Group2:Hint"};

  StoredLists lists;
  LoadLists(tree, lists);
  // First the look for a save that was cut off (see store_save_journal_test.cpp).
  std::vector<std::string> expected{"open Software\\Orvenset\\Tessaro",
                                    "read SaveJournal:Complete",
                                    "read SaveJournal:Started",
                                    "read Dirs:NumDirs",
                                    "read Dirs:Nam1",
                                    "read Dirs:Dir1"};
  expected.insert(expected.end(), groupReads.begin(), groupReads.end());
  expected.push_back("read Groups:LastActiveGroup");
  expected.push_back("close");
  EXPECT_EQ(tree.Log(), expected);

  tree.ClearLog();
  LoadConfigLists(tree, lists);
  expected = {"open Software\\Orvenset\\Tessaro",
              "read SaveJournal:Complete",
              "read SaveJournal:Started",
              "read Dirs:NumDirs",
              "read Dirs:Dir1",
              "read Dirs:Nam1"};
  expected.insert(expected.end(), groupReads.begin(), groupReads.end());
  expected.push_back("close");
  EXPECT_EQ(tree.Log(), expected);
}

TEST(StoreLoadLists, ConfigLoaderLeavesTheActiveGroupAlone) {
  MemoryKeyTree tree;
  tree.SetText("Groups", "LastActiveGroup", "4");
  StoredLists lists;
  lists.lastActiveGroup = 2;
  LoadConfigLists(tree, lists);
  EXPECT_EQ(lists.lastActiveGroup, 2);
  LoadLists(tree, lists);
  EXPECT_EQ(lists.lastActiveGroup, 4);
}

TEST(StoreLoadLists, HugeCountsWithNothingStoredCreateNoKeys) {
  MemoryKeyTree tree;
  tree.SetText("Groups", "NumGroups", "65535");
  tree.SetText("Dirs", "NumDirs", "65535");
  const std::size_t keys = tree.KeyCount();
  StoredLists lists;
  LoadLists(tree, lists);
  EXPECT_TRUE(lists.folders.empty());
  EXPECT_EQ(lists.groups, std::vector<StoredGroup>{kPrograms});
  EXPECT_EQ(tree.KeyCount(), keys);
}

TEST(StoreLoadLists, FailureKeepsWhatWasLoaded) {
  MemoryKeyTree tree;
  tree.SetText("Groups", "NumGroups", "2");
  tree.SetText("Groups\\Group1", "Name", "A");
  tree.SetText("Groups\\Group1", "Hint", "B");
  tree.SetUnreadable("Groups\\Group2", "Hint");
  StoredLists lists;
  try {
    LoadLists(tree, lists);
    FAIL() << "no error";
  } catch (const TessaroError& e) {
    EXPECT_STREQ(e.what(), "Failed to get data for 'Hint'");
  }
  EXPECT_EQ(lists.groups, (std::vector<StoredGroup>{{"A", "B", {}}}));  // no "Programs" added
  EXPECT_FALSE(tree.IsOpen());
}

}  // namespace
}  // namespace tessaro
