#include "common/base/win32/ansi_codec.h"

#include <windows.h>

#include <climits>
#include <cwchar>

#include "common/base/win32/wide.h"

namespace tessaro {
namespace {

// The conversion functions count in int; longer texts than that never reach
// us (packs and note files are read in pieces far below it), so the rest of
// such a text is dropped rather than wrapping the length.
int ClampedLength(std::size_t size) {
  return size > INT_MAX ? INT_MAX : static_cast<int>(size);
}

std::string WideToAnsi(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = ClampedLength(wide.size());
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), length, nullptr, nullptr);
  return ansi;
}

// The characters that do not come back from a trip into the code page and
// out, one by one. Every ANSI code page holds ASCII, so that is skipped; a
// surrogate pair travels as the one character it is.
std::size_t CountUnheld(std::wstring_view wide) {
  std::size_t unheld = 0;
  for (std::size_t pos = 0; pos < wide.size();) {
    if (wide[pos] < 0x80) {
      ++pos;
      continue;
    }
    const bool pair =
        IS_HIGH_SURROGATE(wide[pos]) && pos + 1 < wide.size() && IS_LOW_SURROGATE(wide[pos + 1]);
    const int units = pair ? 2 : 1;
    char ansi[16];
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data() + pos, units, ansi,
                                          static_cast<int>(sizeof ansi), nullptr, nullptr);
    wchar_t back[16];
    const int length =
        bytes > 0 ? MultiByteToWideChar(CP_ACP, 0, ansi, bytes, back, static_cast<int>(std::size(back))) : 0;
    if (length != units || std::wmemcmp(back, wide.data() + pos, units) != 0) ++unheld;
    pos += units;
  }
  return unheld;
}

}  // namespace

std::wstring AnsiToWide(std::string_view ansi) {
  if (ansi.empty()) return {};
  const int size = ClampedLength(ansi.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), length);
  return wide;
}

std::string Win32AnsiCodec::ToUtf8(std::string_view ansi) const {
  return FromWide(AnsiToWide(ansi));
}

std::string Win32AnsiCodec::FromUtf8(std::string_view utf8) const {
  return WideToAnsi(ToWide(utf8));
}

// A text the code page holds whole comes back unchanged from one round trip,
// which settles the usual case; only a text that does not is counted.
AnsiText Win32AnsiCodec::FromUtf8Counted(std::string_view utf8) const {
  const std::wstring wide = ToWide(utf8);
  AnsiText text{WideToAnsi(wide), 0};
  if (AnsiToWide(text.bytes) != wide) text.replaced = CountUnheld(wide);
  return text;
}

}  // namespace tessaro
