#include "common/base/win32/program_dir.h"

#include <windows.h>

#include <vector>

#include "common/base/win32/wide.h"

namespace tessaro {

std::string RunningProgramDir() {
  // Long paths do not fit MAX_PATH: grow the buffer until the name fits.
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) {
      std::wstring path(buffer.data(), length);
      return FromWide(path.substr(0, path.find_last_of(L"\\/") + 1));
    }
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace tessaro
