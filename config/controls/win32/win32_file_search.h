#pragma once
// The directory search with FindFirstFileW / FindNextFileW, and folders
// told apart by volume serial number and file index.

#include "config/controls/file_search.h"

namespace tessaro {

class Win32FileSearch : public FileSearch {
 public:
  std::unique_ptr<Entries> Find(const std::string& pattern) override;
  // By GetFileInformationByHandle on the folder opened for its attributes only.
  std::optional<FolderId> Identify(const std::string& folder) override;
};

}  // namespace tessaro
