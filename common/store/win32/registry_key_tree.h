#pragma once
// The key tree in the registry, below a base key (HKEY_CURRENT_USER in the
// programs; tests pass a key of their own). Text values are REG_SZ; a
// REG_EXPAND_SZ value is read as text too, as stored (not expanded); any other
// type is not text. From OpenRoot to CloseRoot it holds the settings lock
// (settings_lock.h), so that the two programs' loads and saves never interleave.
// The key of the section written last stays open until another section is
// written, a section is erased or the root closes: a save writes a section's
// values one after the other, and opening the key for each would cost a
// registry round trip per value.

#include <windows.h>

#include <string>
#include <string_view>

#include "common/store/key_tree.h"
#include "common/store/win32/key_handle.h"
#include "common/store/win32/key_name_cache.h"
#include "common/store/win32/settings_lock.h"

namespace tessaro {

class RegistryKeyTree : public KeyTree {
 public:
  // The base key is not owned and must outlive the tree.
  explicit RegistryKeyTree(HKEY base = HKEY_CURRENT_USER) : base_(base) {}

  bool OpenRoot(std::string_view rootPath) override;
  void CloseRoot() override;
  StoredValue ReadValue(std::string_view section, std::string_view ident) override;
  WriteResult WriteValue(std::string_view section, std::string_view ident, std::string_view text) override;
  bool EraseSection(std::string_view section) override;

 private:
  // The key values go into for section (the root itself for the empty one);
  // null when it cannot be created.
  HKEY WriteKey(std::string_view section);
  void ForgetWriteKey();

  HKEY base_;
  SettingsLock lock_;
  KeyHandle root_;
  KeyNameCache names_;
  std::string writeSection_;
  KeyHandle writeKey_;
  // A value's section, name and text in UTF-16, their storage kept from one
  // read or write to the next.
  std::wstring sectionW_;
  std::wstring identW_;
  std::wstring textW_;
};

}  // namespace tessaro
