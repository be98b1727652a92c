#pragma once
// A drawing surface: a window while it paints, or a bitmap. Offers only the
// operations the programs draw with.

#include <string>

#include "common/ui/color.h"
#include "common/ui/font.h"
#include "common/ui/geometry.h"

namespace tessaro {

class Bitmap;
class ItemIcon;

class Canvas {
 public:
  virtual ~Canvas() = default;

  // The font used to measure (and draw) text.
  virtual const Font& font() const = 0;
  virtual void set_font(const Font& font) = 0;

  // The size of one line of text in the current font.
  virtual Size TextExtent(const std::string& text) = 0;
  int TextWidth(const std::string& text) { return TextExtent(text).width; }
  int TextHeight(const std::string& text) { return TextExtent(text).height; }

  virtual void FillRect(const Rect& rect, Color color) = 0;

  // A one-pixel frame just inside rect: top and left edges in topLeft,
  // bottom and right edges in bottomRight.
  virtual void Frame3D(const Rect& rect, Color topLeft, Color bottomRight) = 0;

  // Copies a bitmap at its own size with its top-left corner at (x, y).
  virtual void Draw(int x, int y, const Bitmap& bitmap) = 0;

  // Copies a bitmap scaled to fill rect.
  virtual void StretchDraw(const Rect& rect, const Bitmap& bitmap) = 0;

  // Draws an icon (made by the same backend) at its own size with its top-left corner at (x, y).
  virtual void DrawIcon(int x, int y, const ItemIcon& icon) = 0;

  virtual Color Pixel(int x, int y) = 0;
  virtual void SetPixel(int x, int y, Color color) = 0;
};

}  // namespace tessaro
