#include "common/ui/win32/dropped_files.h"

#include "common/base/win32/wide.h"

namespace tessaro {

// One name buffer of 128 characters, grown to fit a longer name whole.
std::vector<std::string> DroppedFileNames(HDROP drop) {
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  std::vector<std::string> names;
  names.reserve(count);
  std::wstring buffer(128, L'\0');
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    if (length + 1 > buffer.size()) buffer.resize(length + 1);
    const UINT copied = DragQueryFileW(drop, i, buffer.data(), static_cast<UINT>(buffer.size()));
    names.push_back(FromWide(std::wstring_view(buffer.data(), copied)));
  }
  return names;
}

}  // namespace tessaro
