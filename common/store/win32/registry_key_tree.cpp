#include "common/store/win32/registry_key_tree.h"

#include <string>

#include "common/base/win32/wide.h"
#include "common/store/win32/registry_text.h"

namespace tessaro {

bool RegistryKeyTree::OpenRoot(std::string_view rootPath) {
  CloseRoot();
  lock_.Acquire();
  HKEY raw = nullptr;
  const LSTATUS status = RegCreateKeyExW(base_, ToWide(rootPath).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                         KEY_READ | KEY_WRITE | DELETE, nullptr, &raw, nullptr);
  names_.Clear();
  root_.reset(status == ERROR_SUCCESS ? raw : nullptr);
  if (!root_) lock_.Release();
  return static_cast<bool>(root_);
}

void RegistryKeyTree::CloseRoot() {
  names_.Clear();
  ForgetWriteKey();
  if (root_) lock_.Release();
  root_.reset();
}

StoredValue RegistryKeyTree::ReadValue(std::string_view section, std::string_view ident) {
  if (!root_) return {};
  ToWideInto(section, sectionW_);
  ToWideInto(ident, identW_);
  const KeyNameCache::Found found = names_.Find(root_.get(), sectionW_, identW_);
  if (!found.mayExist) return {};
  if (found.kept) return *found.kept;
  if (section.empty()) return QueryText(root_.get(), identW_);
  // Opened, never created: reading a missing section leaves no trace.
  HKEY raw = nullptr;
  if (RegOpenKeyExW(root_.get(), sectionW_.c_str(), 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS) return {};
  const KeyHandle key(raw);
  return QueryText(key.get(), identW_);
}

WriteResult RegistryKeyTree::WriteValue(std::string_view section, std::string_view ident,
                                        std::string_view text) {
  if (!root_) return WriteResult::kCannotCreateSection;
  names_.Clear();
  const HKEY key = WriteKey(section);
  if (!key) return WriteResult::kCannotCreateSection;
  ToWideInto(text, textW_);
  ToWideInto(ident, identW_);
  const auto bytes = static_cast<DWORD>((textW_.size() + 1) * sizeof(wchar_t));
  const LSTATUS status =
      RegSetValueExW(key, identW_.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(textW_.c_str()), bytes);
  return status == ERROR_SUCCESS ? WriteResult::kDone : WriteResult::kCannotSetValue;
}

HKEY RegistryKeyTree::WriteKey(std::string_view section) {
  if (section.empty()) return root_.get();
  if (writeKey_ && section == writeSection_) return writeKey_.get();
  ForgetWriteKey();
  HKEY raw = nullptr;
  if (RegCreateKeyExW(root_.get(), ToWide(section).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_SET_VALUE, nullptr, &raw, nullptr) != ERROR_SUCCESS) {
    return nullptr;
  }
  writeKey_.reset(raw);
  writeSection_ = section;
  return raw;
}

void RegistryKeyTree::ForgetWriteKey() {
  writeKey_.reset();
  writeSection_.clear();
}

bool RegistryKeyTree::EraseSection(std::string_view section) {
  if (!root_) return false;
  names_.Clear();
  // The key kept for writing may be among the ones deleted.
  ForgetWriteKey();
  const LSTATUS status = section.empty() ? RegDeleteTreeW(root_.get(), nullptr)
                                         : RegDeleteTreeW(root_.get(), ToWide(section).c_str());
  // A missing section is no failure.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace tessaro
