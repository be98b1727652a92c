#pragma once
// A FolderLister over the real file system for native tests: folder paths
// use "\" as the Win32 lister gets them; they are turned into "/" here.
// Records every folder it was asked for. Drive roots can be mapped to
// directories, so a test can change what "A:\\" holds.

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "panel/strips/folder_lister.h"

namespace tessaro {

class FolderFsLister : public FolderLister {
 public:
  bool List(const std::string& folder, const EntryHandler& onEntry) override {
    listed.push_back(folder);
    std::string native = folder;
    for (const auto& [root, directory] : drives) {
      if (native.starts_with(root)) native = directory + "/" + native.substr(root.size());
    }
    std::replace(native.begin(), native.end(), '\\', '/');
    std::error_code error;
    std::filesystem::directory_iterator it(native, error);
    if (error) return false;
    for (const auto& entry : it) {
      onEntry(entry.path().filename().string(), entry.is_directory(error));
    }
    return true;
  }

  std::vector<std::string> listed;
  std::map<std::string, std::string> drives;  // "A:\\" -> a directory
};

}  // namespace tessaro
