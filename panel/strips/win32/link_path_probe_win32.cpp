#include "panel/strips/win32/link_path_probe_win32.h"

#include <windows.h>

#include "common/base/win32/wide.h"

namespace tessaro {

bool Win32LinkPathProbe::IsFolder(const std::string& path) {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace tessaro
