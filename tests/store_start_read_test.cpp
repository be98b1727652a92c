// Each program's start reads its settings and its lists in one open of the
// store: the save journal is checked once, and the lists can never come
// from another save than the settings (the store's lock is held throughout).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/doubles/config_world.h"
#include "tests/doubles/panel_fixture.h"

namespace tessaro {
namespace {

// The entries of the one open-to-close span of the log holding `entry`.
std::vector<std::string> SpanHolding(const std::vector<std::string>& log, const std::string& entry) {
  const auto at = std::find(log.begin(), log.end(), entry);
  if (at == log.end()) return {};
  auto open = at;
  while (open != log.begin() && !open->starts_with("open ")) --open;
  const auto close = std::find(at, log.end(), "close");
  return {open, close};
}

TEST(StoreStartRead, EachProgramReadsSettingsAndListsInOneOpenWithOneJournalCheck) {
  const struct {
    const char* program;
    std::function<std::vector<std::string>()> start;
  } programs[] = {
      {"panel",
       [] {
         PanelFixture f;
         f.Start();
         return f.registry.Log();
       }},
      {"configuration program",
       [] {
         ConfigWorld world;
         world.Start();
         return world.registry.Log();
       }},
  };
  for (const auto& p : programs) {
    SCOPED_TRACE(p.program);
    const std::vector<std::string> log = p.start();
    const std::vector<std::string> span = SpanHolding(log, "read Appearance:PanelTop");
    ASSERT_FALSE(span.empty());
    EXPECT_NE(std::find(span.begin(), span.end(), "read Groups:NumGroups"), span.end());
    EXPECT_NE(std::find(span.begin(), span.end(), "read Dirs:NumDirs"), span.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), "read SaveJournal:Complete"), 1);
  }
}

}  // namespace
}  // namespace tessaro
