#include "config/about/system_info.h"

#include <map>

namespace tessaro {
namespace {

constexpr int kDriveC = 3;
constexpr int kDriveG = 7;
constexpr int kDriveZ = 26;

std::string OsName(unsigned platformId) {
  switch (platformId) {
    case 0:
      return "Windows 3.1";
    case 1:
      return "Windows 9x";
    case 2:
      return "Windows NT";
    default:
      return "";
  }
}

std::string CpuName(const ProcessorInfo& processor) {
  static const std::map<unsigned, std::string> kNames = {
      {386, "Intel 80386"}, {486, "Intel 80486"},   {586, "Intel Pentium"},
      {4000, "MIPS R4000"}, {21064, "ALPHA 21064"},
  };
  const auto found = kNames.find(processor.type);
  if (found == kNames.end()) return "";
  return std::to_string(processor.count) + " " + found->second;
}

std::string DriveText(int drive, std::uint64_t freeBytes) {
  return std::string(1, static_cast<char>('A' + drive - 1)) + ": " + std::to_string(freeBytes / 1024 / 1024) +
         " MB  ";
}

}  // namespace

SystemInfoLines ReadSystemInfoLines(SystemInfo& system) {
  SystemInfoLines lines;
  const OsVersion version = system.Version();
  lines.osName = OsName(version.platformId);
  lines.osVersion = std::to_string(version.major) + "." + std::to_string(version.minor) +
                    "   Build : " + std::to_string(version.build & 0xFFFF);
  lines.cpuName = CpuName(system.Processor());
  const MemoryInfo memory = system.Memory();
  lines.memory = "Total: " + std::to_string(memory.totalBytes / 1024) +
                 " KB    Available: " + std::to_string(memory.availableBytes / 1024) + " KB";
  std::uint64_t freeBytes = system.FreeDiskBytes(kDriveC).value_or(0);
  for (int drive = kDriveC;; ++drive) {
    (drive < kDriveG ? lines.diskFree : lines.diskFree1) += DriveText(drive, freeBytes);
    if (drive == kDriveZ) break;
    const std::optional<std::uint64_t> next = system.FreeDiskBytes(drive + 1);
    if (!next) break;
    freeBytes = *next;
  }
  return lines;
}

}  // namespace tessaro
