#include "common/base/win32/wide.h"

#include <windows.h>

namespace tessaro {

void ToWideInto(std::string_view utf8, std::wstring& wide) {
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

std::wstring ToWide(std::string_view utf8) {
  std::wstring wide;
  ToWideInto(utf8, wide);
  return wide;
}

std::string FromWide(std::wstring_view wide) {
  // ASCII narrows unit by unit, without a call.
  std::string utf8(wide.size(), '\0');
  std::size_t plain = 0;
  while (plain < wide.size() && wide[plain] < 0x80) {
    utf8[plain] = static_cast<char>(wide[plain]);
    ++plain;
  }
  if (plain == wide.size()) return utf8;
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  utf8.assign(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace tessaro
