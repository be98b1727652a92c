#include "common/base/win32/ansi_codec.h"

#include <windows.h>

#include <climits>

#include "common/base/win32/wide.h"

namespace tessaro {
namespace {

// The conversion functions count in int; longer texts than that never reach
// us (packs and note files are read in pieces far below it), so the rest of
// such a text is dropped rather than wrapping the length.
int ClampedLength(std::size_t size) {
  return size > INT_MAX ? INT_MAX : static_cast<int>(size);
}

}  // namespace

std::string Win32AnsiCodec::ToUtf8(std::string_view ansi) const {
  if (ansi.empty()) return {};
  const int size = ClampedLength(ansi.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), length);
  return FromWide(wide);
}

std::string Win32AnsiCodec::FromUtf8(std::string_view utf8) const {
  const std::wstring wide = ToWide(utf8);
  if (wide.empty()) return {};
  const int size = ClampedLength(wide.size());
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), length, nullptr, nullptr);
  return ansi;
}

}  // namespace tessaro
