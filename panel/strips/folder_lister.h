#pragma once
// Lists one folder's entries for the folder menus, and watches a folder for
// changes. The Win32 backend walks the file system; tests hand in a lister
// over a temporary directory. Listing and watching may be called from any
// thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tessaro {

// Started on a folder: tells whether anything below it was added, removed or
// renamed since.
class FolderWatch {
 public:
  virtual ~FolderWatch() = default;
  // True once something changed, and always when the folder cannot be watched.
  virtual bool Changed() const = 0;
};

class FolderLister {
 public:
  using EntryHandler = std::function<void(std::string_view name, bool isDir)>;

  virtual ~FolderLister() = default;

  // Calls onEntry for every entry of folder (a path ending in "\"), hidden and
  // system ones included, but not "." and "..". Answers false when the folder
  // cannot be listed.
  virtual bool List(const std::string& folder, const EntryHandler& onEntry) = 0;

  // Starts watching folder (a path ending in "\") and everything below it.
  virtual std::unique_ptr<FolderWatch> Watch(const std::string& folder) = 0;
};

}  // namespace tessaro
