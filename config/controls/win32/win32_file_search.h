#pragma once
// The directory search with FindFirstFileW / FindNextFileW.

#include "config/controls/file_search.h"

namespace tessaro {

class Win32FileSearch : public FileSearch {
 public:
  std::unique_ptr<Entries> Find(const std::string& pattern) override;
};

}  // namespace tessaro
