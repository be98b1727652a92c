#include "panel/strips/win32/link_path_probe_win32.h"

#include <windows.h>
#include <shlwapi.h>

#include "common/base/win32/wide.h"

namespace tessaro {

// "%1" for files that carry their own icon; empty when the association names none.
const std::string& Win32LinkPathProbe::AssociatedIconLocation(const std::wstring& path) {
  const std::wstring_view extension = PathFindExtensionW(path.c_str());
  const auto known = iconLocations_.find(extension);
  if (known != iconLocations_.end()) return known->second;
  std::string& location = iconLocations_[std::wstring(extension)];
  if (extension.empty()) return location;
  wchar_t found[MAX_PATH * 2] = {};
  DWORD length = MAX_PATH * 2;
  if (AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_DEFAULTICON, extension.data(), nullptr, found, &length) == S_OK)
    location = FromWide(found);
  return location;
}

bool Win32LinkPathProbe::IsFolder(const std::string& path) {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

LinkTargetStamp Win32LinkPathProbe::Stamp(const std::string& path) {
  if (path.empty()) return {};
  const std::wstring wide = ToWide(path);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) return {};
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {.writeTime = 0, .iconLocation = {}, .folder = true};
  const auto written = static_cast<std::int64_t>(static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32 |
                                                 data.ftLastWriteTime.dwLowDateTime);
  return {.writeTime = written, .iconLocation = AssociatedIconLocation(wide)};
}

}  // namespace tessaro
