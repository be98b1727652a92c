#include "common/ui/win32/dib_section.h"

#include <algorithm>

namespace tessaro {

BitmapHandle WhiteDibSection(int width, int height, std::uint32_t** pixels) {
  *pixels = nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) return {};
  // White with a zero top byte, as GDI itself writes pixels: transparent-colour
  // blits compare all 32 bits.
  *pixels = static_cast<std::uint32_t*>(bits);
  std::fill_n(*pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0x00FFFFFFu);
  return bitmap;
}

}  // namespace tessaro
