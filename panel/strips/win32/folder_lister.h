#pragma once
// Lists a folder with FindFirstFileW/FindNextFileW and watches one with a
// change notification.

#include "panel/strips/folder_lister.h"

namespace tessaro {

class Win32FolderLister : public FolderLister {
 public:
  bool List(const std::string& folder, const EntryHandler& onEntry) override;
  std::unique_ptr<FolderWatch> Watch(const std::string& folder) override;
};

}  // namespace tessaro
