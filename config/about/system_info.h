#pragma once
// The facts about the machine the about box shows, as the platform reports
// them, and the lines it makes of them.

#include <cstdint>
#include <optional>
#include <string>

namespace tessaro {

struct OsVersion {
  unsigned platformId = 0;  // 0 Win32s, 1 Windows 9x, 2 Windows NT
  unsigned major = 0;
  unsigned minor = 0;
  unsigned build = 0;
};

struct ProcessorInfo {
  unsigned count = 0;
  unsigned type = 0;  // 386, 486, 586, 4000, 21064, 8664, ...
};

struct MemoryInfo {
  std::uint64_t totalBytes = 0;
  std::uint64_t availableBytes = 0;
};

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  virtual OsVersion Version() = 0;
  virtual ProcessorInfo Processor() = 0;
  virtual MemoryInfo Memory() = 0;
  // The free bytes of a drive (1 is A:, 3 is C:); nothing when they cannot
  // be read (no such drive, no medium).
  virtual std::optional<std::uint64_t> FreeDiskBytes(int drive) = 0;
};

// The texts of the about box's system information labels.
struct SystemInfoLines {
  std::string osName;
  std::string osVersion;
  std::string cpuName;
  std::string memory;
  std::string diskFree;   // drives C: to F:
  std::string diskFree1;  // drives G: onwards
};

// C: is always listed (0 MB when unreadable); the list then goes on drive by
// drive and stops at the first drive whose free space cannot be read.
SystemInfoLines ReadSystemInfoLines(SystemInfo& system);

}  // namespace tessaro
