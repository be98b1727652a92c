#pragma once
// The item texts of a native menu as a screen reader gets them, in order:
// the strings Windows draws ("&" marks an accelerator, "&&" is one "&"),
// "-" for a separator.

#include <windows.h>

#include <string>
#include <vector>

namespace tessaro {

inline std::vector<std::wstring> ItemTexts(HMENU menu) {
  std::vector<std::wstring> texts;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 256;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    texts.push_back((info.fType & MFT_SEPARATOR) ? L"-" : text);
  }
  return texts;
}

}  // namespace tessaro
