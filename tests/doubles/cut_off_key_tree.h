#pragma once
// The memory tree cut off after a number of changes. Erasing a section
// takes one change per key, deepest first and the section's own key last,
// as the registry erases a subtree.

#include <string>
#include <string_view>

#include "tests/doubles/cut_key_tree.h"
#include "tests/doubles/memory_key_tree.h"

namespace tessaro {

class CutOffKeyTree : public CutKeyTree<MemoryKeyTree&> {
 public:
  CutOffKeyTree(MemoryKeyTree& inner, int changesLeft, Cut cut) : CutKeyTree(inner, changesLeft, cut) {}
  bool EraseSection(std::string_view section) override {
    const std::string prefix = section.empty() ? std::string() : std::string(section) + "\\";
    for (const std::string& child : inner_.SubkeyNames(section)) {
      if (!EraseSection(prefix + child)) return CutEraseResult();
    }
    if (!Pass()) return CutEraseResult();
    return inner_.EraseSection(section);
  }
};

}  // namespace tessaro
