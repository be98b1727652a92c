#pragma once
// The machine's facts from GetVersionEx, GetSystemInfo, GlobalMemoryStatusEx
// and GetDiskFreeSpaceEx (the extended calls, so large memory and disks show
// their true sizes).

#include "config/about/system_info.h"

namespace tessaro {

class Win32SystemInfo : public SystemInfo {
 public:
  OsVersion Version() override;
  ProcessorInfo Processor() override;
  MemoryInfo Memory() override;
  std::optional<std::uint64_t> FreeDiskBytes(int drive) override;
};

}  // namespace tessaro
