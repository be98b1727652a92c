#pragma once
// Lists one folder's entries for the folder menus. The Win32 backend walks the
// file system; tests hand in a lister over a temporary directory.

#include <functional>
#include <string>
#include <string_view>

namespace tessaro {

class FolderLister {
 public:
  using EntryHandler = std::function<void(std::string_view name, bool isDir)>;

  virtual ~FolderLister() = default;

  // Calls onEntry for every entry of folder (a path ending in "\"), hidden and
  // system ones included, but not "." and "..". Answers false when the folder
  // cannot be listed.
  virtual bool List(const std::string& folder, const EntryHandler& onEntry) = 0;
};

}  // namespace tessaro
