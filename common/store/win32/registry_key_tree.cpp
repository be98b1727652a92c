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
  if (root_) lock_.Release();
  root_.reset();
}

StoredValue RegistryKeyTree::ReadValue(std::string_view section, std::string_view ident) {
  if (!root_) return {};
  const std::wstring sectionW = ToWide(section);
  const std::wstring identW = ToWide(ident);
  if (!names_.MayExist(root_.get(), sectionW, identW)) return {};
  if (const StoredValue* kept = names_.Value(sectionW, identW)) return *kept;
  if (section.empty()) return QueryText(root_.get(), identW);
  // Opened, never created: reading a missing section leaves no trace.
  HKEY raw = nullptr;
  if (RegOpenKeyExW(root_.get(), sectionW.c_str(), 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS) return {};
  const KeyHandle key(raw);
  return QueryText(key.get(), identW);
}

WriteResult RegistryKeyTree::WriteValue(std::string_view section, std::string_view ident,
                                        std::string_view text) {
  if (!root_) return WriteResult::kCannotCreateSection;
  names_.Clear();
  HKEY key = root_.get();
  KeyHandle created;
  if (!section.empty()) {
    HKEY raw = nullptr;
    if (RegCreateKeyExW(key, ToWide(section).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &raw, nullptr) != ERROR_SUCCESS) {
      return WriteResult::kCannotCreateSection;
    }
    created.reset(raw);
    key = raw;
  }
  const std::wstring data = ToWide(text);
  const auto bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  const LSTATUS status = RegSetValueExW(key, ToWide(ident).c_str(), 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(data.c_str()), bytes);
  return status == ERROR_SUCCESS ? WriteResult::kDone : WriteResult::kCannotSetValue;
}

bool RegistryKeyTree::EraseSection(std::string_view section) {
  if (!root_) return false;
  names_.Clear();
  const LSTATUS status = section.empty() ? RegDeleteTreeW(root_.get(), nullptr)
                                         : RegDeleteTreeW(root_.get(), ToWide(section).c_str());
  // A missing section is no failure.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace tessaro
