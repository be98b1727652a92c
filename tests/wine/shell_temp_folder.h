#pragma once
// A fresh folder under the temporary directory for one test, removed with
// everything in it afterwards. Paths come as UTF-8 with "\" separators.

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/base/win32/wide.h"

namespace tessaro {

class ShellTempFolder {
 public:
  ShellTempFolder() {
    static int serial = 0;
    wchar_t base[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, base);
    path_ = std::filesystem::path(base) /
            (L"tessaro-shell-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial));
    std::filesystem::create_directories(path_);
  }
  ~ShellTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ShellTempFolder(const ShellTempFolder&) = delete;
  ShellTempFolder& operator=(const ShellTempFolder&) = delete;

  // The folder without a trailing "\".
  std::string Path() const { return FromWide(path_.wstring()); }
  std::string File(const std::string& name) const { return Path() + "\\" + name; }

  std::string Write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / ToWide(name), std::ios::binary) << content;
    return File(name);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tessaro
