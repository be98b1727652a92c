#include "common/store/win32/registry_text.h"

#include <utility>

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
  // ASCII narrows unit by unit, without a call: a list's read converts every value.
  std::string text(data.size(), '\0');
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (data[i] >= 0x80) return {ValueState::kText, FromWide(data)};
    text[i] = static_cast<char>(data[i]);
  }
  return {ValueState::kText, std::move(text)};
}

void WidenInto(std::string_view utf8, std::wstring& wide) {
  // UTF-8 never takes fewer units than UTF-16 for the same text.
  wide.resize(utf8.size());
  std::size_t plain = 0;  // ASCII widens unit by unit, without a call
  while (plain < utf8.size() && static_cast<unsigned char>(utf8[plain]) < 0x80) {
    wide[plain] = static_cast<wchar_t>(utf8[plain]);
    ++plain;
  }
  if (plain == utf8.size()) return;
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size);
  wide.resize(static_cast<std::size_t>(length));
}

}  // namespace tessaro
