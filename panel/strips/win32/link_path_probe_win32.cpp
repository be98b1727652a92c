#include "panel/strips/win32/link_path_probe_win32.h"

#include <windows.h>
#include <shlwapi.h>

#include "common/base/win32/wide.h"

namespace tessaro {
namespace {

// Where the association of the file's kind takes its icon from ("%1" for
// files that carry their own); empty when it names none.
std::string AssociatedIconLocation(const std::wstring& path) {
  const wchar_t* extension = PathFindExtensionW(path.c_str());
  if (*extension == L'\0') return {};
  wchar_t location[MAX_PATH * 2] = {};
  DWORD length = MAX_PATH * 2;
  if (AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_DEFAULTICON, extension, nullptr, location, &length) !=
      S_OK) {
    return {};
  }
  return FromWide(location);
}

}  // namespace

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
  const auto written = static_cast<std::int64_t>(static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32 |
                                                 data.ftLastWriteTime.dwLowDateTime);
  return {written, AssociatedIconLocation(wide)};
}

}  // namespace tessaro
