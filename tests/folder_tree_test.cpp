#include "panel/strips/folder_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/doubles/folder_fs_lister.h"
#include "tests/doubles/folder_plain_collation.h"
#include "tests/doubles/folder_temp_tree.h"

namespace tessaro {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A folder's entries as "name" for files and "name/" for folders, in order.
std::vector<std::string> Contents(const FolderTree& tree, FolderTree::Index folder) {
  std::vector<std::string> names;
  for (FolderTree::Index i = 0; i < tree.ChildCount(folder); ++i) {
    const FolderTree::Index entry = tree.FirstChild(folder) + i;
    names.push_back(std::string(tree.Name(entry)) + (tree.IsDir(entry) ? "/" : ""));
  }
  return names;
}

// The entry of that name among folder's entries.
FolderTree::Index Find(const FolderTree& tree, FolderTree::Index folder, const std::string& name) {
  for (FolderTree::Index i = 0; i < tree.ChildCount(folder); ++i) {
    if (tree.Name(tree.FirstChild(folder) + i) == name) return tree.FirstChild(folder) + i;
  }
  ADD_FAILURE() << name << " not found";
  return FolderTree::kRoot;
}

class FolderTreeTest : public ::testing::Test {
 protected:
  FolderTree Read(std::size_t maxEntries = FolderTree::kMaxEntries) {
    return FolderTree::Read(dir.Root(), lister, collation, maxEntries);
  }

  FolderTempTree dir;
  FolderFsLister lister;
  FolderPlainCollation collation;
};

TEST_F(FolderTreeTest, FoldersComeBeforeFilesEachInCaseInsensitiveOrder) {
  dir.File("b.txt");
  dir.File("A.doc");
  dir.Folder("zeta");
  dir.Folder("Alpha");
  const FolderTree tree = Read();
  EXPECT_THAT(Contents(tree, FolderTree::kRoot), ElementsAre("Alpha/", "zeta/", "A.doc", "b.txt"));
  EXPECT_TRUE(tree.IsDir(FolderTree::kRoot));
  EXPECT_EQ(tree.Name(FolderTree::kRoot), "");
}

TEST_F(FolderTreeTest, ReadsEveryLevelOnceWithBackslashPaths) {
  dir.File("top.txt");
  dir.File("one/x.txt");
  dir.File("one/two/deep.txt");
  dir.Folder("one/two/empty");
  dir.Folder("other");
  const FolderTree tree = Read();

  EXPECT_EQ(tree.size(), 8u);  // the root and seven entries
  EXPECT_THAT(Contents(tree, FolderTree::kRoot), ElementsAre("one/", "other/", "top.txt"));
  const auto one = Find(tree, FolderTree::kRoot, "one");
  EXPECT_THAT(Contents(tree, one), ElementsAre("two/", "x.txt"));
  const auto two = Find(tree, one, "two");
  EXPECT_THAT(Contents(tree, two), ElementsAre("empty/", "deep.txt"));
  EXPECT_THAT(Contents(tree, Find(tree, two, "empty")), ElementsAre());
  EXPECT_THAT(Contents(tree, Find(tree, FolderTree::kRoot, "other")), ElementsAre());

  const std::string root = dir.Root();
  EXPECT_THAT(lister.listed, UnorderedElementsAre(root, root + "one\\", root + "one\\two\\",
                                                  root + "one\\two\\empty\\", root + "other\\"));
}

TEST_F(FolderTreeTest, UnreadableFolderIsEmpty) {
  FolderFsLister missing;
  const FolderTree tree = FolderTree::Read(dir.Root() + "missing\\", missing, collation);
  EXPECT_EQ(tree.size(), 1u);
  EXPECT_EQ(tree.ChildCount(FolderTree::kRoot), 0u);
  EXPECT_EQ(FolderTree().size(), 1u);
}

TEST_F(FolderTreeTest, StopsAtTheEntryLimit) {
  for (int i = 0; i < 6; ++i) dir.File("sub/f" + std::to_string(i));
  dir.File("a.txt");
  // The root, "sub" and "a.txt", then three of sub's six files.
  const FolderTree tree = Read(6);
  EXPECT_EQ(tree.size(), 6u);
  EXPECT_THAT(Contents(tree, FolderTree::kRoot), ElementsAre("sub/", "a.txt"));
  EXPECT_EQ(tree.ChildCount(Find(tree, FolderTree::kRoot, "sub")), 3u);
}

TEST_F(FolderTreeTest, HoldsTwelveBytesPerEntryPlusTheNames) {
  std::size_t nameBytes = 0;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "file number " + std::to_string(i) + ".txt";
    dir.File("folder" + std::to_string(i % 4) + "/" + name);
    nameBytes += name.size();
  }
  nameBytes += 4 * std::string("folder0").size();
  const FolderTree tree = Read();
  ASSERT_EQ(tree.size(), 45u);
  EXPECT_GE(tree.MemoryBytes(), 45 * 12 + nameBytes);
  EXPECT_LE(tree.MemoryBytes(), 45 * 12 + nameBytes + 16);
}

}  // namespace
}  // namespace tessaro
