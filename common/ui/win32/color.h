#pragma once
// Our colour values as GDI colours.

#include <windows.h>

#include "common/ui/color.h"

namespace tessaro {

// System colours become the desktop scheme's current colour.
inline COLORREF ToColorRef(Color color) {
  if (IsSystemColor(color)) return GetSysColor(static_cast<int>(color & 0xFF));
  return static_cast<COLORREF>(color & 0xFFFFFF);
}

}  // namespace tessaro
