#pragma once
// Puts text on the clipboard the way another program would, replacing the
// whole clipboard: as plain text (CF_TEXT) or as Unicode text (CF_UNICODETEXT).

#include <windows.h>

#include <cstring>
#include <string>

namespace tessaro {

// One block of bytes, NUL included, in one format.
inline bool PutClipboardBlock(UINT format, const void* bytes, std::size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!block) return false;
  std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(block);
    return false;
  }
  EmptyClipboard();
  const bool set = SetClipboardData(format, block) != nullptr;
  CloseClipboard();
  if (!set) GlobalFree(block);
  return set;
}

// ansi holds the text's bytes in the system's code page.
inline bool PutClipboardText(const std::string& ansi) {
  return PutClipboardBlock(CF_TEXT, ansi.c_str(), ansi.size() + 1);
}

inline bool PutClipboardUnicode(const std::wstring& text) {
  return PutClipboardBlock(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

}  // namespace tessaro
