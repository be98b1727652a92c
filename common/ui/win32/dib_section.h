#pragma once
// The pixel store of the GUI layer's pictures: a 32-bit top-down DIB section.

#include <windows.h>

#include <cstdint>

#include "common/base/win32/handle.h"

namespace tessaro {

// A DIB section of width by height pixels (both positive), all white, with
// *pixels at its first row; null (and *pixels null) when GDI cannot make it.
BitmapHandle WhiteDibSection(int width, int height, std::uint32_t** pixels);

// A colour as such a section's pixel holds it (blue in the low byte, the top
// byte zero).
inline std::uint32_t PixelOf(COLORREF color) {
  return static_cast<std::uint32_t>(GetRValue(color)) << 16 |
         static_cast<std::uint32_t>(GetGValue(color)) << 8 | GetBValue(color);
}

}  // namespace tessaro
