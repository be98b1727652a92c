#pragma once
// Puts text on the clipboard as the plain-text format (CF_TEXT), the way
// another program would: the whole clipboard is replaced.

#include <windows.h>

#include <cstring>
#include <string>

namespace tessaro {

// ansi holds the text's bytes in the system's code page.
inline bool PutClipboardText(const std::string& ansi) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, ansi.size() + 1);
  if (!block) return false;
  std::memcpy(GlobalLock(block), ansi.c_str(), ansi.size() + 1);
  GlobalUnlock(block);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(block);
    return false;
  }
  EmptyClipboard();
  const bool set = SetClipboardData(CF_TEXT, block) != nullptr;
  CloseClipboard();
  if (!set) GlobalFree(block);
  return set;
}

}  // namespace tessaro
