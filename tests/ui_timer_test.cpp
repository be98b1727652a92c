#include <gtest/gtest.h>

#include <vector>

#include "common/base/error.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

TEST(TimerTest, RunsOnlyWithIntervalHandlerAndEnabled) {
  HeadlessUi ui;
  auto timer = ui.CreateTimer();
  EXPECT_TRUE(timer->enabled());
  EXPECT_EQ(timer->interval(), 1000u);
  EXPECT_FALSE(timer->running());
  int ticks = 0;
  timer->set_on_timer([&](Timer&) { ++ticks; });
  EXPECT_TRUE(timer->running());
  ui.Advance(2500);
  EXPECT_EQ(ticks, 2);
  timer->set_enabled(false);
  ui.Advance(5000);
  timer->Tick();  // a stopped timer ignores a late tick
  EXPECT_EQ(ticks, 2);
  timer->set_enabled(true);
  timer->set_interval(0);
  ui.Advance(5000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(ui.running_timers(), 0);
}

TEST(TimerTest, SettingTheHandlerRestartsTheCountdown) {
  HeadlessUi ui;
  auto timer = ui.CreateTimer();
  std::vector<std::uint64_t> ticks;
  const auto handler = [&](Timer&) { ticks.push_back(ui.now()); };
  timer->set_interval(3000);
  timer->set_on_timer(handler);
  ui.Advance(2000);
  timer->set_on_timer(handler);  // a mouse move re-arms it
  ui.Advance(2000);
  EXPECT_TRUE(ticks.empty());
  ui.Advance(1000);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{5000}));
}

TEST(TimerTest, IntervalSetInsideTheTickAppliesFromThen) {
  HeadlessUi ui;
  auto timer = ui.CreateTimer();
  std::vector<std::uint64_t> ticks;
  timer->set_interval(200);
  timer->set_on_timer([&](Timer& sender) {
    ticks.push_back(ui.now());
    sender.set_interval(100);
  });
  ui.Advance(450);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{200, 300, 400}));
}

TEST(TimerTest, TickMayDestroyItsTimer) {
  HeadlessUi ui;
  auto timer = ui.CreateTimer();
  auto other = ui.CreateTimer();
  int otherTicks = 0;
  timer->set_interval(100);
  timer->set_on_timer([&](Timer&) { timer.reset(); });
  other->set_interval(100);
  other->set_on_timer([&](Timer&) { ++otherTicks; });
  ui.Advance(300);
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(otherTicks, 3);
  EXPECT_EQ(ui.running_timers(), 1);
}

TEST(TimerTest, TimersDueTogetherFireInCreationOrder) {
  HeadlessUi ui;
  std::vector<int> order;
  auto a = ui.CreateTimer();
  auto b = ui.CreateTimer();
  b->set_interval(50);
  b->set_on_timer([&](Timer&) { order.push_back(2); });
  a->set_interval(50);
  a->set_on_timer([&](Timer&) { order.push_back(1); });
  ui.Advance(100);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
}

TEST(TimerTest, TickErrorsGoToTheErrorBox) {
  HeadlessUi ui;
  auto timer = ui.CreateTimer();
  timer->set_interval(10);
  timer->set_on_timer([](Timer&) { throw TessaroError("Lost"); });
  ui.Advance(20);
  EXPECT_EQ(ui.dialogs_.boxes.size(), 2u);
  EXPECT_TRUE(timer->running());
}

}  // namespace
}  // namespace tessaro
