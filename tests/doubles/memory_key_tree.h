#pragma once
// An in-memory key tree for tests: keys and values as the registry keeps them
// (names compared without regard to ASCII case), with setup helpers for values
// of other types and for failures. Reads never create keys.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/store/key_tree.h"

namespace tessaro {

class MemoryKeyTree : public KeyTree {
 public:
  // The helpers below address sections relative to home (by default the
  // settings root), "" being home itself.
  explicit MemoryKeyTree(std::string_view home = "Software\\Orvenset\\Tessaro");
  ~MemoryKeyTree() override;

  bool OpenRoot(std::string_view rootPath) override;
  void CloseRoot() override;
  StoredValue ReadValue(std::string_view section, std::string_view ident) override;
  WriteResult WriteValue(std::string_view section, std::string_view ident, std::string_view text) override;
  bool EraseSection(std::string_view section) override;

  // Setup (creates the section when missing).
  void SetText(std::string_view section, std::string_view ident, std::string_view text);
  void SetNonText(std::string_view section, std::string_view ident);  // e.g. a DWORD
  void SetUnreadable(std::string_view section, std::string_view ident);
  void RemoveValue(std::string_view section, std::string_view ident);
  void FailOpening() { failOpen_ = true; }
  void FailCreating(std::string_view section);  // writes into this section fail to create it
  void FailSetting(std::string_view section, std::string_view ident);
  void FailErasing(std::string_view section);  // erasing this section fails and leaves it

  // Inspection.
  std::optional<std::string> Text(std::string_view section, std::string_view ident) const;
  bool HasSection(std::string_view section) const;
  std::vector<std::string> ValueNames(std::string_view section) const;  // sorted by name
  std::vector<std::string> SubkeyNames(std::string_view section) const;
  std::size_t KeyCount() const;  // every key of the whole tree, the top included
  bool IsOpen() const { return root_ != nullptr; }

 private:
  struct NoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  struct Value {
    ValueState state = ValueState::kText;
    std::string text;
  };
  struct Node {
    std::map<std::string, Value, NoCase> values;
    std::map<std::string, std::unique_ptr<Node>, NoCase> children;
  };

  template <class N>  // Node or const Node
  static N* Find(N& from, std::string_view path);
  static Node& FindOrCreate(Node& from, std::string_view path);
  static std::size_t Count(const Node& node);
  std::string HomePath(std::string_view section) const;
  void Put(std::string_view section, std::string_view ident, Value value);

  Node top_;
  std::string home_;
  Node* root_ = nullptr;
  bool failOpen_ = false;
  std::vector<std::string> failCreate_;                       // full paths
  std::vector<std::pair<std::string, std::string>> failSet_;  // full path, ident
  std::vector<std::string> failErase_;                        // full paths
};

}  // namespace tessaro
