#pragma once
// A page of the pool of small pictures as one DIB section, and the pool the
// program's bitmaps share.

#include <windows.h>

#include "common/base/win32/handle.h"
#include "common/ui/picture_pool.h"

namespace tessaro {

class DibPage : public PicturePage {
 public:
  DibPage(BitmapHandle bitmap, std::uint32_t* pixels) : bitmap_(std::move(bitmap)), pixels_(pixels) {}
  std::uint32_t* pixels() override { return pixels_; }
  HBITMAP handle() const { return bitmap_.get(); }

 private:
  BitmapHandle bitmap_;
  std::uint32_t* pixels_;
};

// The pool of pictures of at most kPooledSide x kPooledSide pixels, made on first use.
inline constexpr int kPooledSide = 64;
PicturePool& SharedPicturePool();

}  // namespace tessaro
