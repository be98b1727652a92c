#include "common/base/win32/program_dir.h"

#include <windows.h>

#include <vector>

#include "common/base/win32/wide.h"

namespace tessaro {

std::string RunningProgramFile() {
  // Long paths do not fit MAX_PATH: grow the buffer until the name fits.
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return FromWide(std::wstring_view(buffer.data(), length));
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

std::string RunningProgramDir() {
  const std::string file = RunningProgramFile();
  return file.substr(0, file.find_last_of("\\/") + 1);
}

}  // namespace tessaro
