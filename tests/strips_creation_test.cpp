// Creating all link buttons after a rebuild: at once with messages between
// links, or one link per group per timer tick.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/strips/group_list.h"
#include "tests/doubles/strips_world.h"

namespace tessaro {
namespace {

class CreationTest : public ::testing::Test {
 protected:
  // One group per entry, with that many links named g<group>l<link>.
  void Load(const std::vector<int>& linkCounts) {
    StoredLists lists;
    for (std::size_t g = 0; g < linkCounts.size(); ++g) {
      StoredGroup group{"G" + std::to_string(g), "H" + std::to_string(g), {}};
      for (int l = 0; l < linkCounts[g]; ++l) {
        const std::string name = "g" + std::to_string(g) + "l" + std::to_string(l);
        group.links.push_back({name, "C:\\" + name});
      }
      lists.groups.push_back(group);
    }
    groups.LoadGroups(lists);
  }
  TFlatButList& Links(int group) { return *static_cast<TGroupBut*>(groups.FindByIndex(group))->Links; }
  std::vector<int> Counts() {
    std::vector<int> counts;
    for (TFlatBut* node = groups.First(); node; node = node->Next()) {
      counts.push_back(static_cast<TGroupBut*>(node)->Links->Count);
    }
    return counts;
  }

  StripsWorld world;
  int folderLayouts = 0;
  TGroupList groups{world.env, [this] { ++folderLayouts; }};
};

TEST_F(CreationTest, ImmediateCreatesEveryLinkLettingMessagesRunAfterEach) {
  world.settings.DelayCreate = false;
  Load({2, 0, 3});
  std::vector<std::vector<int>> seen;
  world.ui.application_.on_process_messages = [&] { seen.push_back(Counts()); };
  groups.CreateAllLinks();
  EXPECT_EQ(Counts(), (std::vector<int>{2, 0, 3}));
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {2, 0, 2}, {2, 0, 3}}));
  EXPECT_EQ(Links(2).Last()->Name, "g2l2");
  EXPECT_EQ(world.ui.running_timers(), 0);
  EXPECT_EQ(folderLayouts, 0);  // the rebuild lays out itself
}

TEST_F(CreationTest, ImmediateStopsWhenARebuildRunsMeanwhile) {
  world.settings.DelayCreate = false;
  Load({3, 3});
  world.ui.application_.on_process_messages = [&] {
    world.ui.application_.on_process_messages = nullptr;
    groups.Clear();
    Load({1});
  };
  groups.CreateAllLinks();
  EXPECT_EQ(Counts(), (std::vector<int>{0}));
}

TEST_F(CreationTest, DelayedCreatesOneLinkPerUnfinishedGroupPerTick) {
  Load({5, 0, 2});
  groups.CreateAllLinks();
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0}));
  ASSERT_NE(groups.DelayedCreateTimer, nullptr);
  EXPECT_EQ(groups.DelayedCreateTimer->interval(), 200u);
  world.ui.Advance(199);
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0}));
  const std::vector<std::vector<int>> ticks = {{1, 0, 1}, {2, 0, 2}, {3, 0, 2}, {4, 0, 2}, {5, 0, 2}};
  world.ui.Advance(1);
  for (std::size_t t = 0; t < ticks.size(); ++t) {
    EXPECT_EQ(Counts(), ticks[t]) << "tick " << t + 1;
    EXPECT_NE(groups.DelayedCreateTimer, nullptr);
    EXPECT_EQ(folderLayouts, 0);
    world.ui.Advance(100);
  }
  EXPECT_EQ(groups.DelayedCreateTimer, nullptr);
  EXPECT_EQ(folderLayouts, 1);
  EXPECT_EQ(world.ui.running_timers(), 0);
  EXPECT_EQ(Links(0).Last()->Name, "g0l4");
}

TEST_F(CreationTest, DelayedTickLetsMessagesRunAfterEachLinkAndSkipsATickArrivingThen) {
  Load({2, 0, 1});
  groups.CreateAllLinks();
  std::vector<std::vector<int>> seen;
  world.ui.application_.on_process_messages = [&] {
    seen.push_back(Counts());
    if (seen.size() == 1) world.ui.Advance(100);  // the next tick falls due meanwhile
  };
  world.ui.Advance(200);
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 0, 0}, {1, 0, 1}}));
  EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 1}));
  world.ui.Advance(500);
  EXPECT_EQ(Counts(), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(groups.DelayedCreateTimer, nullptr);
}

TEST_F(CreationTest, DelayedTickStopsWhenARebuildRunsMeanwhile) {
  Load({3, 3});
  groups.CreateAllLinks();
  world.ui.application_.on_process_messages = [&] {
    world.ui.application_.on_process_messages = nullptr;
    groups.Clear();
    Load({2});
    groups.CreateAllLinks();
  };
  world.ui.Advance(200);
  EXPECT_EQ(Counts(), (std::vector<int>{0}));
  ASSERT_NE(groups.DelayedCreateTimer, nullptr);
  world.ui.Advance(200);
  world.ui.Advance(100);
  world.ui.Advance(100);
  EXPECT_EQ(Counts(), (std::vector<int>{2}));
  EXPECT_EQ(groups.DelayedCreateTimer, nullptr);
}

TEST_F(CreationTest, DelayedLaysOutGroupsFoldersAndLinksOnceAtTheEnd) {
  Load({1, 1});
  groups.CreateAllLinks();
  world.ui.Advance(200);
  // Changes the layout would pick up.
  world.metrics.GroupButWidth = 50;
  world.metrics.FullWidth = 1024;
  world.metrics.MenuButHeight = 25;
  const int linkAreaBefore = world.metrics.LinkAreaLeft;
  world.ui.Advance(100);
  EXPECT_EQ(folderLayouts, 1);
  EXPECT_EQ(groups.First()->Button->width(), 50);
  EXPECT_NE(world.metrics.LinkAreaLeft, linkAreaBefore);
  EXPECT_EQ(Links(1).First()->Button->left(), world.metrics.LinkAreaLeft);
  EXPECT_EQ(Links(1).First()->Button->top(), 27);
}

TEST_F(CreationTest, TickWhileALinkIsBeingCreatedDoesNothing) {
  Load({2});
  groups.CreateAllLinks();
  world.env.LinkCreationBusy = true;
  world.ui.Advance(200);
  EXPECT_EQ(Counts(), (std::vector<int>{0}));
  EXPECT_EQ(groups.DelayedCreateTimer->interval(), 200u);  // untouched by the skipped tick
  world.env.LinkCreationBusy = false;
  world.ui.Advance(200);
  EXPECT_EQ(Counts(), (std::vector<int>{1}));
}

TEST_F(CreationTest, RebuildWhileDelayedCreationRunsReusesTheTimer) {
  Load({3});
  groups.CreateAllLinks();
  world.ui.Advance(200);
  const Timer* timer = groups.DelayedCreateTimer.get();
  groups.Clear();
  world.settings.DelayIconCreate = 50;
  Load({2});
  groups.CreateAllLinks();
  EXPECT_EQ(groups.DelayedCreateTimer.get(), timer);
  EXPECT_EQ(timer->interval(), 100u);
  world.ui.Advance(100);
  world.ui.Advance(50);
  EXPECT_EQ(Counts(), (std::vector<int>{2}));
}

TEST_F(CreationTest, DelayedCreationEndsForBadDelays) {
  for (const std::int32_t delay : {0, -5, 2147483647}) {
    world.settings.DelayIconCreate = delay;
    groups.Clear();
    Load({1});
    groups.CreateAllLinks();
    world.ui.Advance(1ull << 33);
    EXPECT_EQ(Counts(), (std::vector<int>{1})) << delay;
    EXPECT_EQ(groups.DelayedCreateTimer, nullptr) << delay;
  }
}

TEST_F(CreationTest, DelayedCreationEndsWhenTheRestCannotBeCreated) {
  Load({2});
  Links(0).Names[1].clear();  // a link AddLink refuses
  groups.CreateAllLinks();
  world.ui.Advance(400);
  EXPECT_EQ(Counts(), (std::vector<int>{1}));
  EXPECT_EQ(groups.DelayedCreateTimer, nullptr);
  EXPECT_EQ(folderLayouts, 1);
}

}  // namespace
}  // namespace tessaro
