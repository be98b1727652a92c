#pragma once
// Lists a folder with FindFirstFileW/FindNextFileW.

#include "panel/strips/folder_lister.h"

namespace tessaro {

class Win32FolderLister : public FolderLister {
 public:
  bool List(const std::string& folder, const EntryHandler& onEntry) override;
};

}  // namespace tessaro
