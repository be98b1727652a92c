#include "common/store/win32/registry_text.h"

#include "common/base/win32/wide.h"

namespace tessaro {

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
  data.resize(size / sizeof(wchar_t));
  return TextOf(type, data);
}

StoredValue TextOf(DWORD type, std::wstring_view data) {
  if (type != REG_SZ && type != REG_EXPAND_SZ) return {ValueState::kNotText, {}};
  data = data.substr(0, data.find(L'\0'));  // stored texts may or may not end with one
  return {ValueState::kText, FromWide(data)};
}

}  // namespace tessaro
