#include "common/ui/win32/win32_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/ui/picture_resample.h"
#include "common/ui/win32/dib_section.h"
#include "common/ui/win32/picture_file.h"

namespace tessaro {

Win32Bitmap::Win32Bitmap(FontCache& fonts) : canvas_(*this, fonts) {}

void Win32Bitmap::Create(int width, int height) {
  bitmap_.reset();
  bits_ = nullptr;
  width_ = 0;
  height_ = 0;
  if (width <= 0 || height <= 0 ||
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxPicturePixels) {
    return;
  }
  std::uint32_t* bits = nullptr;
  BitmapHandle bitmap = WhiteDibSection(width, height, &bits);
  if (!bitmap) return;
  bitmap_ = std::move(bitmap);
  bits_ = bits;
  width_ = width;
  height_ = height;
}

void Win32Bitmap::SetSize(int width, int height) {
  Create(width, height);
  Changed();
}

bool Win32Bitmap::LoadFromFile(const std::string& path) {
  const DecodedPicture picture = DecodePictureFile(path);
  Create(picture.width, picture.height);
  if (!Empty()) std::memcpy(bits_, picture.pixels.data(), picture.pixels.size() * sizeof(std::uint32_t));
  Changed();
  return !Empty();
}

void Win32Bitmap::Assign(HBITMAP source) {
  BITMAP info{};
  if (!source || !GetObjectW(source, sizeof(info), &info)) {
    SetSize(0, 0);
    return;
  }
  Create(info.bmWidth, std::abs(info.bmHeight));
  if (!Empty()) {
    const BitmapDc target(nullptr, bitmap_.get());
    const BitmapDc from(nullptr, source);
    BitBlt(target.get(), 0, 0, width_, height_, from.get(), 0, 0, SRCCOPY);
  }
  Changed();
}

void Win32Bitmap::Resample(int width, int height) {
  if (Empty() || (width == width_ && height == height_)) return;
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits_);
  const std::vector<std::uint32_t> source(pixels, pixels + static_cast<std::size_t>(width_) * height_);
  const COLORREF clear = TransparentColor();
  const std::uint32_t transparent = GetRValue(clear) << 16 | GetGValue(clear) << 8 | GetBValue(clear);
  const std::vector<std::uint32_t> resized = ResamplePicture(source, {width_, height_}, {width, height}, transparent);
  Create(width, height);
  if (!Empty() && resized.size() == static_cast<std::size_t>(width) * height) {
    std::memcpy(bits_, resized.data(), resized.size() * sizeof(std::uint32_t));
  }
  Changed();
}

COLORREF Win32Bitmap::TransparentColor() const {
  if (Empty()) return RGB(255, 255, 255);
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits_);
  const std::uint32_t pixel =
      pixels[static_cast<std::size_t>(height_ - 1) * static_cast<std::size_t>(width_)];
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

void Win32Bitmap::BitmapCanvas::WithDc(const std::function<void(HDC)>& draw, bool changes) {
  {
    const BitmapDc dc(nullptr, owner_.bitmap_.get());
    draw(dc.get());
  }
  GdiFlush();
  if (changes && !owner_.Empty()) owner_.Changed();
}

}  // namespace tessaro
