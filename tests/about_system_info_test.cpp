#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/about/system_info.h"
#include "tests/doubles/about_fake_system.h"

namespace tessaro {
namespace {

constexpr std::uint64_t kMB = 1024 * 1024;

TEST(AboutSystemInfo, OperatingSystemByPlatform) {
  const std::pair<unsigned, std::string> cases[] = {
      {0, "Windows 3.1"}, {1, "Windows 9x"}, {2, "Windows NT"}, {3, ""}, {99, ""}};
  for (const auto& [platform, name] : cases) {
    FakeSystemInfo system;
    system.version.platformId = platform;
    EXPECT_EQ(ReadSystemInfoLines(system).osName, name) << platform;
  }
}

TEST(AboutSystemInfo, VersionWithTheLow16BitsOfTheBuild) {
  FakeSystemInfo system;
  system.version = {1, 4, 10, 0x040A0B22};
  EXPECT_EQ(ReadSystemInfoLines(system).osVersion, "4.10   Build : 2850");
}

TEST(AboutSystemInfo, ProcessorByType) {
  const std::pair<unsigned, std::string> cases[] = {
      {386, "1 Intel 80386"},
      {486, "1 Intel 80486"},
      {586, "1 Intel Pentium"},
      {4000, "1 MIPS R4000"},
      {21064, "1 ALPHA 21064"},
      {8664, ""},
      {0, ""},
  };
  for (const auto& [type, line] : cases) {
    FakeSystemInfo system;
    system.processor = {1, type};
    EXPECT_EQ(ReadSystemInfoLines(system).cpuName, line) << type;
  }
  FakeSystemInfo four;
  four.processor = {4, 586};
  EXPECT_EQ(ReadSystemInfoLines(four).cpuName, "4 Intel Pentium");
}

TEST(AboutSystemInfo, MemoryInWholeKilobytesAtAnySize) {
  FakeSystemInfo system;
  system.memory = {(64ull << 30) + 1023, 3ull << 40};
  EXPECT_EQ(ReadSystemInfoLines(system).memory, "Total: 67108864 KB    Available: 3221225472 KB");
}

TEST(AboutSystemInfo, DrivesFromCUntilTheFirstUnreadable) {
  struct Case {
    std::map<int, std::uint64_t> free;
    std::string diskFree;
    std::string diskFree1;
    std::vector<int> asked;
  };
  const Case cases[] = {
      // C: and D:, an empty E:, and an F: that is never reached.
      {{{3, 1000 * kMB}, {4, 20 * kMB + kMB - 1}, {6, 5 * kMB}}, "C: 1000 MB  D: 20 MB  ", "", {3, 4, 5}},
      {{}, "C: 0 MB  ", "", {3, 4}},
      {{{4, kMB}}, "C: 0 MB  D: 1 MB  ", "", {3, 4, 5}},
      {{{3, kMB}, {4, kMB}, {5, kMB}, {6, kMB}, {7, 2 * kMB}, {8, 3 * kMB}},
       "C: 1 MB  D: 1 MB  E: 1 MB  F: 1 MB  ",
       "G: 2 MB  H: 3 MB  ",
       {3, 4, 5, 6, 7, 8, 9}},
      {{{3, 5000ull << 30}}, "C: 5120000 MB  ", "", {3, 4}},
  };
  for (const Case& c : cases) {
    FakeSystemInfo system;
    system.free_bytes = c.free;
    const SystemInfoLines lines = ReadSystemInfoLines(system);
    EXPECT_EQ(lines.diskFree, c.diskFree);
    EXPECT_EQ(lines.diskFree1, c.diskFree1);
    EXPECT_EQ(system.drives_asked, c.asked);
  }
}

TEST(AboutSystemInfo, EveryDriveUpToZ) {
  FakeSystemInfo system;
  for (int drive = 1; drive <= 30; ++drive) system.free_bytes[drive] = kMB;
  const SystemInfoLines lines = ReadSystemInfoLines(system);
  EXPECT_TRUE(lines.diskFree1.ends_with("Z: 1 MB  ")) << lines.diskFree1;
  EXPECT_EQ(system.drives_asked.back(), 26);
}

}  // namespace
}  // namespace tessaro
