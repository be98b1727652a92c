#pragma once
// Draws a picture onto a device context leaving out the pixels of its
// transparent colour. Into the buffer a control paints through
// (buffered_paint.h) the pixels are copied directly. Anywhere else (a menu's
// context, another window's print request) TransparentBlt draws them: it
// makes and fills temporary bitmaps for every picture, which under Wine
// costs about a millisecond each.

#include <windows.h>

#include <cstdint>

namespace tessaro {

// A picture's pixels: width x height, top-down rows of width 32-bit pixels
// starting at pixels, which are also at origin in bitmap.
struct TransparentPicture {
  HBITMAP bitmap;
  POINT origin;
  const std::uint32_t* pixels;
  int width;
  int height;
  // Pixels of this colour (compared without the top byte) are left out.
  COLORREF transparent;
};

// While one lives, DrawTransparent copies pictures straight into the pixels
// of its bitmap, a top-down 32-bit DIB section of width x height, whenever
// that bitmap is selected in the context drawn on. The innermost one counts.
class DirectPixels {
 public:
  DirectPixels(HBITMAP bitmap, std::uint32_t* pixels, int width, int height);
  ~DirectPixels();
  DirectPixels(const DirectPixels&) = delete;
  DirectPixels& operator=(const DirectPixels&) = delete;

  HBITMAP bitmap() const { return bitmap_; }
  std::uint32_t* pixels() const { return pixels_; }
  int width() const { return width_; }
  int height() const { return height_; }
  static const DirectPixels* Current();

 private:
  HBITMAP bitmap_;
  std::uint32_t* pixels_;
  int width_;
  int height_;
  const DirectPixels* outer_;
};

void DrawTransparent(HDC dc, int x, int y, const TransparentPicture& picture);

}  // namespace tessaro
