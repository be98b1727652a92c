#pragma once
// A bitmap: a picture in memory with a canvas to draw on it and to measure
// text with. An empty bitmap has no pixels; its canvas still measures text.

#include <functional>
#include <string>
#include <utility>

#include "common/ui/canvas.h"

namespace tessaro {

class Bitmap {
 public:
  virtual ~Bitmap() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() <= 0 || Height() <= 0; }

  // Makes the bitmap width x height pixels, all white; 0 x 0 empties it.
  // Sizes below 0 count as 0.
  virtual void SetSize(int width, int height) = 0;

  // Loads a picture file (BMP, PNG, JPEG, ...). On failure answers false and
  // the bitmap is empty.
  virtual bool LoadFromFile(const std::string& path) = 0;

  virtual Canvas& canvas() = 0;

  // Becomes a copy of source (size and pixels). Where source is pooled the
  // pixels are shared, not copied.
  virtual void Share(const Bitmap& source) {
    SetSize(source.Width(), source.Height());
    canvas().Draw(0, 0, source);
  }
  // Moves the pixels into the store of small pictures that keeps one copy of
  // equal pictures (see common/ui/picture_pool.h): for glyphs, which seldom
  // change. Drawing on the bitmap later gives it pixels of its own again.
  virtual void Pool() {}

  // Called after every change of the picture (size, load or drawing), so a
  // control showing the bitmap can redraw.
  void set_on_change(std::function<void()> handler) { onChange_ = std::move(handler); }

 protected:
  void Changed() {
    if (onChange_) onChange_();
  }

 private:
  std::function<void()> onChange_;
};

}  // namespace tessaro
