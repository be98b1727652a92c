#include "common/store/win32/registry_key_tree.h"

#include <string>

#include "common/base/win32/wide.h"

namespace tessaro {
namespace {

StoredValue QueryText(HKEY key, const std::wstring& name) {
  DWORD type = 0;
  DWORD size = 0;
  LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
  if (status == ERROR_FILE_NOT_FOUND) return {};
  if (status != ERROR_SUCCESS) return {ValueState::kUnreadable, {}};
  if (type != REG_SZ && type != REG_EXPAND_SZ) return {ValueState::kNotText, {}};
  std::wstring data;
  do {  // the value may grow between the two calls
    data.assign(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    status = RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
  } while (status == ERROR_MORE_DATA);
  if (status != ERROR_SUCCESS) return {ValueState::kUnreadable, {}};
  if (type != REG_SZ && type != REG_EXPAND_SZ) return {ValueState::kNotText, {}};
  data.resize(size / sizeof(wchar_t));
  const std::size_t end = data.find(L'\0');  // stored texts may or may not end with one
  if (end != std::wstring::npos) data.resize(end);
  return {ValueState::kText, FromWide(data)};
}

}  // namespace

bool RegistryKeyTree::OpenRoot(std::string_view rootPath) {
  HKEY raw = nullptr;
  const LSTATUS status = RegCreateKeyExW(base_, ToWide(rootPath).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                         KEY_READ | KEY_WRITE | DELETE, nullptr, &raw, nullptr);
  names_.Clear();
  root_.reset(status == ERROR_SUCCESS ? raw : nullptr);
  return static_cast<bool>(root_);
}

void RegistryKeyTree::CloseRoot() {
  names_.Clear();
  root_.reset();
}

StoredValue RegistryKeyTree::ReadValue(std::string_view section, std::string_view ident) {
  if (!root_) return {};
  const std::wstring sectionW = ToWide(section);
  const std::wstring identW = ToWide(ident);
  if (!names_.MayExist(root_.get(), sectionW, identW)) return {};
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

void RegistryKeyTree::EraseSection(std::string_view section) {
  if (!root_) return;
  names_.Clear();
  // A missing section is no failure, and the store reports none for erasing.
  if (section.empty()) {
    RegDeleteTreeW(root_.get(), nullptr);
  } else {
    RegDeleteTreeW(root_.get(), ToWide(section).c_str());
  }
}

}  // namespace tessaro
