// The panel's lists hold at most 65,535 entries each: the strips take no
// folder, link or group past that.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/strip_set.h"
#include "tests/doubles/folder_fs_lister.h"
#include "tests/doubles/folder_plain_collation.h"
#include "tests/doubles/memory_key_tree.h"
#include "tests/doubles/strips_world.h"

namespace tessaro {
namespace {

// The strips of a panel that has taken lists (no button is made yet).
struct StripsWithLists {
  explicit StripsWithLists(const StoredLists& lists) {
    set.SetLists(lists);
    set.RestoreActiveGroup();
  }

  StripsWorld world;
  MemoryKeyTree registry;
  FolderFsLister lister;
  FolderPlainCollation collation;
  StripSet set{StripContext{world.host, world.ui, world.shell, world.lang, registry, world.settings,
                            world.metrics, *world.folder1, 77},
               StripPlatform{world.files, lister, collation}};
};

TEST(StripsListLimitTest, DroppedFoldersAndLinksStopAtTheListLimit) {
  for (const std::size_t stored : {kMaxListEntries - 1, kMaxListEntries}) {
    SCOPED_TRACE(stored);
    StoredLists lists;
    lists.folders.assign(stored, {"Tools", "C:\\Tools\\"});
    lists.groups.push_back({"G", "G", std::vector<ListEntry>(stored, {"Tool", "C:\\tool.exe"})});
    StripsWithLists strips(lists);
    const bool room = stored < kMaxListEntries;
    EXPECT_EQ(strips.set.AddUserFolder("New", "C:\\New\\"), room);
    EXPECT_EQ(strips.set.AppendLinkToActiveGroup("new.exe", "C:\\new.exe"),
              room ? LinkAppend::kAppended : LinkAppend::kGroupFull);
    const StoredLists now = strips.set.Lists();
    ASSERT_EQ(now.folders.size(), kMaxListEntries);
    EXPECT_EQ(now.folders.back().name, room ? "New" : "Tools");
    ASSERT_EQ(now.groups.at(0).links.size(), kMaxListEntries);
    EXPECT_EQ(now.groups[0].links.back().name, room ? "new.exe" : "Tool");
  }
}

TEST(StripsListLimitTest, WithoutAnActiveGroupNoLinkIsAppended) {
  StripsWithLists strips(StoredLists{});
  EXPECT_EQ(strips.set.AppendLinkToActiveGroup("new.exe", "C:\\new.exe"), LinkAppend::kNoActiveGroup);
  EXPECT_TRUE(strips.set.Lists().groups.empty());
}

// Most of so many groups are held without a button. A full group list
// refuses a new group before its name is asked; one short of it the name is
// asked, and the panel's button limit refuses the button.
TEST(StripsListLimitTest, ANewGroupIsRefusedWhileTheGroupListIsFull) {
  const struct {
    std::size_t stored;
    std::size_t asked;
    std::vector<std::string> boxes;
    std::vector<std::string> hostLog;
  } cases[] = {
      {kMaxListEntries - 1, 1, {}, {"limit"}},
      {kMaxListEntries, 0, {"List full"}, {"show"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    StripsWorld world;
    TGroupList groups(world.env, [] {});
    StoredLists lists;
    lists.groups.assign(c.stored, {"G", "G", {}});
    groups.LoadGroups(lists);
    if (c.asked > 0) world.ui.dialogs_.input_answers.push_back("One more");
    MenuItem item;
    groups.NewGroupClick(item);
    EXPECT_EQ(world.ui.dialogs_.inputs.size(), c.asked);
    std::vector<std::string> boxes;
    for (const auto& box : world.ui.dialogs_.boxes) {
      EXPECT_EQ(box.title, "Tessaro");
      EXPECT_EQ(box.icon, BoxIcon::Warning);
      boxes.push_back(box.text);
    }
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(world.host.log, c.hostLog);
    EXPECT_EQ(groups.GroupCount(), c.stored);
  }
}

}  // namespace
}  // namespace tessaro
