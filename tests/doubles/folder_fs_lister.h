#pragma once
// A FolderLister over the real file system for native tests: folder paths
// use "\" as the Win32 lister gets them; they are turned into "/" here.
// Records every folder it was asked for (listing may run on another thread).
// Drive roots can be mapped to directories, so a test can change what "A:\\"
// holds. A watch compares the names below its folder with those it started on.

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "panel/strips/folder_lister.h"

namespace tessaro {

class FolderFsLister : public FolderLister {
 public:
  bool List(const std::string& folder, const EntryHandler& onEntry) override {
    {
      const std::lock_guard lock(mutex_);
      listed.push_back(folder);
    }
    const std::string native = NativePath(folder);
    std::error_code error;
    std::filesystem::directory_iterator it(native, error);
    if (error) return false;
    for (const auto& entry : it) {
      onEntry(entry.path().filename().string(), entry.is_directory(error));
    }
    return true;
  }

  std::unique_ptr<FolderWatch> Watch(const std::string& folder) override {
    return std::make_unique<NamesWatch>(NativePath(folder));
  }

  // A copy of what was listed so far, safe while a background read runs.
  std::vector<std::string> Listed() {
    const std::lock_guard lock(mutex_);
    return listed;
  }

  std::vector<std::string> listed;
  std::map<std::string, std::string> drives;  // "A:\\" -> a directory

 private:
  class NamesWatch : public FolderWatch {
   public:
    explicit NamesWatch(std::string folder) : folder_(std::move(folder)), names_(Names(folder_)) {}
    bool Changed() const override { return Names(folder_) != names_; }

   private:
    static std::set<std::string> Names(const std::string& folder) {
      std::set<std::string> names;
      std::error_code error;
      for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
           it.increment(error)) {
        names.insert(it->path().string());
      }
      return names;
    }
    std::string folder_;
    std::set<std::string> names_;
  };

  std::string NativePath(const std::string& folder) const {
    std::string native = folder;
    for (const auto& [root, directory] : drives) {
      if (native.starts_with(root)) native = directory + "/" + native.substr(root.size());
    }
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
  }

  std::mutex mutex_;
};

}  // namespace tessaro
