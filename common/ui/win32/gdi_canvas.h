#pragma once
// The canvas operations on a GDI device context. A subclass says which
// device context an operation draws on: a window's while it paints, or a
// memory one holding a bitmap.

#include <windows.h>

#include <functional>
#include <memory>

#include "common/ui/canvas.h"
#include "common/ui/win32/font_cache.h"

namespace tessaro {

class GdiCanvas : public Canvas {
 public:
  explicit GdiCanvas(FontCache& fonts) : fonts_(fonts) {}

  const Font& font() const override { return font_; }
  void set_font(const Font& font) override;
  Size TextExtent(const std::string& text) override;
  void FillRect(const Rect& rect, Color color) override;
  void Frame3D(const Rect& rect, Color topLeft, Color bottomRight) override;
  void Draw(int x, int y, const Bitmap& bitmap) override;
  void StretchDraw(const Rect& rect, const Bitmap& bitmap) override;
  void DrawIcon(int x, int y, const ItemIcon& icon) override;
  Color Pixel(int x, int y) override;
  void SetPixel(int x, int y, Color color) override;

 protected:
  // Runs draw with the target device context; changed tells whether draw
  // changes the target's pixels.
  virtual void WithDc(const std::function<void(HDC)>& draw, bool changes) = 0;
  // Runs measure with the target device context and font selected in it.
  virtual void WithFontDc(const std::shared_ptr<const FontHandle>& font,
                          const std::function<void(HDC)>& measure);

 private:
  FontCache& fonts_;
  Font font_;
  std::shared_ptr<const FontHandle> gdiFont_;
};

// A canvas on a device context that lives as long as the canvas.
class DcCanvas : public GdiCanvas {
 public:
  DcCanvas(HDC dc, FontCache& fonts) : GdiCanvas(fonts), dc_(dc) {}

 protected:
  void WithDc(const std::function<void(HDC)>& draw, bool) override { draw(dc_); }

 private:
  HDC dc_;
};

}  // namespace tessaro
