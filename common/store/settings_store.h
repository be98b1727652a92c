#pragma once
// Section/ident access to the settings tree. Every value is stored as text:
// integers as signed decimal, booleans as "0" or "1". Every read has a default
// and missing or malformed data yields it; only failures of the key tree throw
// TessaroError with the text the user sees.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/store/key_tree.h"

namespace tessaro {

class SettingsStore {
 public:
  explicit SettingsStore(KeyTree& tree) : tree_(tree) {}
  ~SettingsStore();  // closes the root key when open
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Opens the root key, creating it when missing ("Failed to create key %s").
  void Open(std::string_view rootKeyPath);

  // The stored text, also when empty; the default when section or value is missing.
  std::string ReadString(std::string_view section, std::string_view ident, std::string_view defaultValue);
  // The stored number (see ParseStoredInteger); the default when missing or no number.
  std::int32_t ReadInteger(std::string_view section, std::string_view ident, std::int32_t defaultValue);
  // ReadInteger with the default 0 or 1; any non-zero number is true.
  bool ReadBool(std::string_view section, std::string_view ident, bool defaultValue);

  void WriteString(std::string_view section, std::string_view ident, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view ident, std::int32_t value);
  void WriteBool(std::string_view section, std::string_view ident, bool value);

  // Deletes the section with everything beneath it; false when part of it stayed.
  bool EraseSection(std::string_view section);

  KeyTree& tree() const { return tree_; }

 private:
  KeyTree& tree_;
  bool open_ = false;
};

}  // namespace tessaro
