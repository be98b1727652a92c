#include "config/about/win32/win32_system_info.h"

#include <windows.h>

#include <string>

namespace tessaro {

OsVersion Win32SystemInfo::Version() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  if (!GetVersionExW(&info)) return {};
  return {info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
}

ProcessorInfo Win32SystemInfo::Processor() {
  SYSTEM_INFO info{};
  GetSystemInfo(&info);
  return {info.dwNumberOfProcessors, info.dwProcessorType};
}

MemoryInfo Win32SystemInfo::Memory() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof(status);
  if (!GlobalMemoryStatusEx(&status)) return {};
  return {status.ullTotalPhys, status.ullAvailPhys};
}

// A drive without a medium must not ask the user to insert one.
std::optional<std::uint64_t> Win32SystemInfo::FreeDiskBytes(int drive) {
  const std::wstring root = {static_cast<wchar_t>(L'A' + drive - 1), L':', L'\\'};
  const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  ULARGE_INTEGER freeBytes{};
  const BOOL read = GetDiskFreeSpaceExW(root.c_str(), nullptr, nullptr, &freeBytes);
  SetErrorMode(previousMode);
  if (!read) return std::nullopt;
  return freeBytes.QuadPart;
}

}  // namespace tessaro
