#pragma once
// A bitmap as a 32-bit top-down DIB section of its own, or as a slot of a
// shared page of small pictures once pooled. Its canvas draws through a
// memory device context made for each operation, so a thousand glyphs hold
// no device context between drawings. An empty bitmap, used only to measure
// text, keeps one device context for all its measures, with the last font
// selected.

#include <windows.h>

#include <cstdint>
#include <memory>

#include "common/ui/bitmap.h"
#include "common/ui/picture_pool.h"
#include "common/ui/win32/font_cache.h"
#include "common/ui/win32/gdi_canvas.h"
#include "common/ui/win32/gdi_handles.h"
#include "common/ui/win32/transparent_draw.h"

namespace tessaro {

class Win32Bitmap : public Bitmap {
 public:
  explicit Win32Bitmap(FontCache& fonts);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetSize(int width, int height) override;
  bool LoadFromFile(const std::string& path) override;
  Canvas& canvas() override { return canvas_; }
  void Share(const Bitmap& source) override;
  void Pool() override;

  // Takes a bitmap of any format (a loaded resource) by copying it.
  void Assign(HBITMAP source);
  // Resizes the picture to width x height by averaging, keeping its
  // transparent colour exact (common/ui/picture_resample.h).
  void Resample(int width, int height);

  // The bitmap holding the pixels and where in it they start: draw from
  // origin(), never from (0, 0). A pooled picture's bitmap is its page.
  HBITMAP handle() const;
  POINT origin() const;
  bool pooled() const { return pooled_ != nullptr; }
  // The colour of the bottom-left pixel, or white when empty.
  COLORREF TransparentColor() const;
  // The picture for DrawTransparent, leaving out the given colour.
  TransparentPicture AsTransparent(COLORREF transparent) const;

 private:
  class BitmapCanvas : public GdiCanvas {
   public:
    BitmapCanvas(Win32Bitmap& owner, FontCache& fonts) : GdiCanvas(fonts), owner_(owner) {}

   protected:
    void WithDc(const std::function<void(HDC)>& draw, bool changes) override;
    void WithFontDc(const std::shared_ptr<const FontHandle>& font,
                    const std::function<void(HDC)>& measure) override;

   private:
    // The context an empty bitmap measures on; null when none can be made.
    HDC MeasureDc();

    Win32Bitmap& owner_;
    // The font selected in measureDc_, kept alive while it is: declared
    // first, so that it goes after the device context.
    std::shared_ptr<const FontHandle> measureFont_;
    MemoryDc measureDc_;  // made on the first measure while the bitmap is empty
  };

  // A new white DIB section; no change notification.
  void Create(int width, int height);
  // A fresh section of the given size holding a copy of these pixels.
  void CreateCopy(const std::uint32_t* pixels, int width, int height);
  // Gives a pooled picture its own DIB section with the same pixels.
  void Unpool();
  const std::uint32_t* Pixels() const;

  BitmapHandle bitmap_;
  void* bits_ = nullptr;
  std::shared_ptr<const PooledPicture> pooled_;
  int width_ = 0;
  int height_ = 0;
  BitmapCanvas canvas_;
};

}  // namespace tessaro
