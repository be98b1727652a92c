#pragma once
// Lets a number of changes (writes and erases) through; after that the
// program is gone (kill: later changes never arrive) or its writes and
// erases fail. Erasing a section takes one change per key, deepest first
// and the section's own key last, as the registry erases a subtree.

#include <string>
#include <string_view>

#include "tests/doubles/memory_key_tree.h"

namespace tessaro {

class CutOffKeyTree : public KeyTree {
 public:
  enum class Cut { Kill, Fail };
  CutOffKeyTree(MemoryKeyTree& inner, int changesLeft, Cut cut)
      : inner_(inner), left_(changesLeft), cut_(cut) {}
  bool OpenRoot(std::string_view rootPath) override { return inner_.OpenRoot(rootPath); }
  void CloseRoot() override { inner_.CloseRoot(); }
  StoredValue ReadValue(std::string_view section, std::string_view ident) override {
    return inner_.ReadValue(section, ident);
  }
  WriteResult WriteValue(std::string_view section, std::string_view ident, std::string_view text) override {
    if (!Pass()) return cut_ == Cut::Kill ? WriteResult::kDone : WriteResult::kCannotSetValue;
    return inner_.WriteValue(section, ident, text);
  }
  bool EraseSection(std::string_view section) override {
    const std::string prefix = section.empty() ? std::string() : std::string(section) + "\\";
    for (const std::string& child : inner_.SubkeyNames(section)) {
      if (!EraseSection(prefix + child)) return cut_ == Cut::Kill;
    }
    if (!Pass()) return cut_ == Cut::Kill;
    return inner_.EraseSection(section);
  }
  int changes() const { return changes_; }

 private:
  bool Pass() {
    ++changes_;
    return left_-- > 0;
  }
  MemoryKeyTree& inner_;
  int left_;
  Cut cut_;
  int changes_ = 0;
};

}  // namespace tessaro
