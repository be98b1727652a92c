#pragma once
// Headless bitmaps, canvases and icons: pixels in memory plus a log of the
// drawing operations, so tests can check both what was drawn and the result.
//
// Text is measured with fixed metrics: every character is ceil(size * 2 / 3)
// pixels wide (one more when bold) and a line is ceil(size * 4 / 3) + 2 high,
// so 8-point text is 13 pixels high, as MS Sans Serif is.

#include <map>
#include <string>
#include <vector>

#include "common/shell/shell_platform.h"
#include "common/ui/bitmap.h"
#include "common/ui/canvas.h"

namespace tessaro {

// A pixel outside a surface reads as this.
inline constexpr Color kNoPixel = 0xFFFFFFFF;

class HeadlessIcon : public ItemIcon {
 public:
  HeadlessIcon(int width, int height, Color color) : width_(width), height_(height), color_(color) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // The headless canvas draws an icon as a rectangle of this colour.
  Color color() const { return color_; }

 private:
  int width_;
  int height_;
  Color color_;
};

struct CanvasOp {
  enum class Kind { FillRect, Frame3D, Draw, StretchDraw, DrawIcon, SetPixel };
  Kind kind;
  Rect rect;                     // target area (one pixel for SetPixel)
  Color color = 0;               // fill, pixel, or the top-left frame colour
  Color color2 = 0;              // bottom-right frame colour
  const void* source = nullptr;  // the bitmap or icon drawn
};

class HeadlessCanvas : public Canvas {
 public:
  // A surface of width x height pixels, all white.
  void Resize(int width, int height);
  Size size() const { return size_; }

  const Font& font() const override { return font_; }
  void set_font(const Font& font) override { font_ = font; }
  Size TextExtent(const std::string& text) override;
  void FillRect(const Rect& rect, Color color) override;
  void Frame3D(const Rect& rect, Color topLeft, Color bottomRight) override;
  void Draw(int x, int y, const Bitmap& bitmap) override;
  void StretchDraw(const Rect& rect, const Bitmap& bitmap) override;
  void DrawIcon(int x, int y, const ItemIcon& icon) override;
  Color Pixel(int x, int y) override { return PixelAt(x, y); }
  Color PixelAt(int x, int y) const;
  void SetPixel(int x, int y, Color color) override;

  // Every drawing operation so far, in order.
  std::vector<CanvasOp> ops;

 private:
  void Put(int x, int y, Color color);
  void Fill(const Rect& rect, Color color);

  Size size_;
  std::vector<Color> pixels_;
  Font font_;
};

// The fake picture decoder: file path -> picture size. A headless bitmap
// loads only these paths (as white pictures of that size); a size with no
// pixels stands for a file that exists but does not decode.
using PictureFiles = std::map<std::string, Size>;

class HeadlessBitmap : public Bitmap {
 public:
  explicit HeadlessBitmap(const PictureFiles* files = nullptr) : files_(files) {}
  // A bitmap of this size, filled with color.
  HeadlessBitmap(int width, int height, Color color);

  int Width() const override { return canvas_.size().width; }
  int Height() const override { return canvas_.size().height; }
  void SetSize(int width, int height) override;
  bool LoadFromFile(const std::string& path) override;
  Canvas& canvas() override { return canvas_; }
  HeadlessCanvas& headless_canvas() { return canvas_; }
  Color Pixel(int x, int y) const { return canvas_.PixelAt(x, y); }

 private:
  const PictureFiles* files_ = nullptr;
  HeadlessCanvas canvas_;
};

}  // namespace tessaro
