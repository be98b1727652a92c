#pragma once
// A SystemInfo double: scripted facts; drives map to their free bytes, a
// drive not in the map cannot be read. Records the drives asked for.

#include <map>
#include <vector>

#include "config/about/system_info.h"

namespace tessaro {

class FakeSystemInfo : public SystemInfo {
 public:
  OsVersion Version() override { return version; }
  ProcessorInfo Processor() override { return processor; }
  MemoryInfo Memory() override { return memory; }
  std::optional<std::uint64_t> FreeDiskBytes(int drive) override {
    drives_asked.push_back(drive);
    const auto found = free_bytes.find(drive);
    if (found == free_bytes.end()) return std::nullopt;
    return found->second;
  }

  OsVersion version{2, 6, 1, 7601};
  ProcessorInfo processor{2, 586};
  MemoryInfo memory{512ull << 20, 256ull << 20};
  std::map<int, std::uint64_t> free_bytes{{3, 100ull << 20}};
  std::vector<int> drives_asked;
};

}  // namespace tessaro
