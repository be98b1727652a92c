// Timers on Win32 tick through the application window's messages.

#include <gtest/gtest.h>
#include <windows.h>

#include "common/ui/win32/win32_ui.h"
#include "tests/wine/ui_wait.h"

namespace tessaro {
namespace {

TEST(TimerWineTest, TicksAndStops) {
  Win32Ui ui("Tessaro");
  auto timer = ui.CreateTimer();
  int ticks = 0;
  timer->set_interval(20);
  timer->set_on_timer([&](Timer& sender) {
    if (++ticks == 3) sender.set_enabled(false);
  });
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }));
  PumpUntil([] { return false; }, 150);
  EXPECT_EQ(ticks, 3);
}

TEST(TimerWineTest, TickMayDestroyItsTimerAndOthersGoOn) {
  Win32Ui ui("Tessaro");
  auto once = ui.CreateTimer();
  auto steady = ui.CreateTimer();
  int onceTicks = 0;
  int steadyTicks = 0;
  once->set_interval(10);
  once->set_on_timer([&](Timer&) {
    ++onceTicks;
    once.reset();
  });
  steady->set_interval(15);
  steady->set_on_timer([&](Timer&) { ++steadyTicks; });
  EXPECT_TRUE(PumpUntil([&] { return steadyTicks >= 5; }));
  EXPECT_EQ(onceTicks, 1);
  EXPECT_EQ(once, nullptr);
}

TEST(TimerWineTest, ResettingTheHandlerRestartsTheCountdown) {
  Win32Ui ui("Tessaro");
  auto timer = ui.CreateTimer();
  int ticks = 0;
  const auto handler = [&](Timer&) { ++ticks; };
  timer->set_interval(300);
  timer->set_on_timer(handler);
  // Re-armed every 50 ms for 600 ms: never reaches its 300 ms.
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 600) {
    PumpUntil([] { return false; }, 50);
    timer->set_on_timer(handler);
  }
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(PumpUntil([&] { return ticks == 1; }, 2000));
}

}  // namespace
}  // namespace tessaro
