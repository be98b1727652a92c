#include "common/store/settings_store.h"

#include <optional>

#include "common/base/error.h"
#include "common/store/stored_number.h"

namespace tessaro {
namespace {

std::string Quoted(std::string_view format, std::string_view name) {
  return std::string(format) + "'" + std::string(name) + "'";
}

// The stored text, nullopt when missing; a value of another type or one that
// cannot be read stops the caller with the error the user sees.
std::optional<std::string> ReadText(KeyTree& tree, std::string_view section, std::string_view ident) {
  StoredValue value = tree.ReadValue(section, ident);
  switch (value.state) {
    case ValueState::kText:
      return std::move(value.text);
    case ValueState::kNotText:
      throw TessaroError(Quoted("Invalid data type for ", ident));
    case ValueState::kUnreadable:
      throw TessaroError(Quoted("Failed to get data for ", ident));
    case ValueState::kMissing:
      break;
  }
  return std::nullopt;
}

}  // namespace

SettingsStore::~SettingsStore() {
  if (open_) tree_.CloseRoot();
}

void SettingsStore::Open(std::string_view rootKeyPath) {
  if (open_) {
    tree_.CloseRoot();
    open_ = false;
  }
  if (!tree_.OpenRoot(rootKeyPath)) throw TessaroError("Failed to create key " + std::string(rootKeyPath));
  open_ = true;
}

std::string SettingsStore::ReadString(std::string_view section, std::string_view ident,
                                      std::string_view defaultValue) {
  auto text = ReadText(tree_, section, ident);
  return text ? std::move(*text) : std::string(defaultValue);
}

std::int32_t SettingsStore::ReadInteger(std::string_view section, std::string_view ident,
                                        std::int32_t defaultValue) {
  const auto text = ReadText(tree_, section, ident);
  if (!text) return defaultValue;
  return ParseStoredInteger(*text).value_or(defaultValue);
}

bool SettingsStore::ReadBool(std::string_view section, std::string_view ident, bool defaultValue) {
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void SettingsStore::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  switch (tree_.WriteValue(section, ident, value)) {
    case WriteResult::kCannotCreateSection:
      throw TessaroError("Failed to create key " + std::string(section));
    case WriteResult::kCannotSetValue:
      throw TessaroError(Quoted("Failed to set data for ", ident));
    case WriteResult::kDone:
      break;
  }
}

void SettingsStore::WriteInteger(std::string_view section, std::string_view ident, std::int32_t value) {
  WriteString(section, ident, std::to_string(value));
}

void SettingsStore::WriteBool(std::string_view section, std::string_view ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

bool SettingsStore::EraseSection(std::string_view section) {
  return tree_.EraseSection(section);
}

}  // namespace tessaro
