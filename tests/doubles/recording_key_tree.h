#pragma once
// Passes every call on to another key tree and logs it, so tests can check the
// exact order of reads, writes and erases. Entries:
//   "open PATH", "close", "read SECTION:IDENT", "write SECTION:IDENT=TEXT", "erase SECTION"

#include <string>
#include <vector>

#include "common/store/key_tree.h"

namespace tessaro {

class RecordingKeyTree : public KeyTree {
 public:
  explicit RecordingKeyTree(KeyTree& inner) : inner_(inner) {}

  bool OpenRoot(std::string_view rootPath) override;
  void CloseRoot() override;
  StoredValue ReadValue(std::string_view section, std::string_view ident) override;
  WriteResult WriteValue(std::string_view section, std::string_view ident, std::string_view text) override;
  bool EraseSection(std::string_view section) override;

  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

 private:
  KeyTree& inner_;
  std::vector<std::string> log_;
};

}  // namespace tessaro
