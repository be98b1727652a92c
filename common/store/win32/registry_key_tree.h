#pragma once
// The key tree in the registry, below a base key (HKEY_CURRENT_USER in the
// programs; tests pass a key of their own). Text values are REG_SZ; a
// REG_EXPAND_SZ value is read as text too, as stored (not expanded); any other
// type is not text.

#include <windows.h>

#include "common/store/key_tree.h"
#include "common/store/win32/key_handle.h"
#include "common/store/win32/key_name_cache.h"

namespace tessaro {

class RegistryKeyTree : public KeyTree {
 public:
  // The base key is not owned and must outlive the tree.
  explicit RegistryKeyTree(HKEY base = HKEY_CURRENT_USER) : base_(base) {}

  bool OpenRoot(std::string_view rootPath) override;
  void CloseRoot() override;
  StoredValue ReadValue(std::string_view section, std::string_view ident) override;
  WriteResult WriteValue(std::string_view section, std::string_view ident, std::string_view text) override;
  void EraseSection(std::string_view section) override;

 private:
  HKEY base_;
  KeyHandle root_;
  KeyNameCache names_;
};

}  // namespace tessaro
