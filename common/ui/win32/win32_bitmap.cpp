#include "common/ui/win32/win32_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/ui/picture_resample.h"
#include "common/ui/win32/dib_page.h"
#include "common/ui/win32/dib_section.h"
#include "common/ui/win32/picture_file.h"

namespace tessaro {

Win32Bitmap::Win32Bitmap(FontCache& fonts) : canvas_(*this, fonts) {}

void Win32Bitmap::Create(int width, int height) {
  pooled_.reset();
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

HBITMAP Win32Bitmap::handle() const {
  return pooled_ ? static_cast<DibPage&>(pooled_->page()).handle() : bitmap_.get();
}

POINT Win32Bitmap::origin() const {
  return {0, pooled_ ? pooled_->top() : 0};
}

const std::uint32_t* Win32Bitmap::Pixels() const {
  return pooled_ ? pooled_->pixels() : static_cast<const std::uint32_t*>(bits_);
}

void Win32Bitmap::Unpool() {
  if (!pooled_) return;
  const std::shared_ptr<const PooledPicture> shared = std::move(pooled_);
  CreateCopy(shared->pixels(), shared->width(), shared->height());
}

void Win32Bitmap::CreateCopy(const std::uint32_t* pixels, int width, int height) {
  Create(width, height);
  if (Empty()) return;
  GdiFlush();
  std::memcpy(bits_, pixels, static_cast<std::size_t>(width_) * height_ * sizeof(std::uint32_t));
}

void Win32Bitmap::Pool() {
  if (pooled_ || Empty() || width_ > kPooledSide || height_ > kPooledSide) return;
  GdiFlush();
  std::shared_ptr<const PooledPicture> shared =
      SharedPicturePool().Add(static_cast<const std::uint32_t*>(bits_), width_, height_);
  if (!shared) return;
  bitmap_.reset();
  bits_ = nullptr;
  pooled_ = std::move(shared);
}

void Win32Bitmap::Share(const Bitmap& source) {
  const auto* native = dynamic_cast<const Win32Bitmap*>(&source);
  if (native == this) return;
  if (!native) {
    Bitmap::Share(source);
    return;
  }
  if (native->pooled_) {
    bitmap_.reset();
    bits_ = nullptr;
    pooled_ = native->pooled_;
    width_ = native->width_;
    height_ = native->height_;
  } else {
    CreateCopy(static_cast<const std::uint32_t*>(native->bits_), native->width_, native->height_);
  }
  Changed();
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
  const std::uint32_t* pixels = Pixels();
  const std::vector<std::uint32_t> source(pixels, pixels + static_cast<std::size_t>(width_) * height_);
  const std::uint32_t transparent = PixelOf(TransparentColor());
  const std::vector<std::uint32_t> resized =
      ResamplePicture(source, {width_, height_}, {width, height}, transparent);
  Create(width, height);
  if (!Empty() && resized.size() == static_cast<std::size_t>(width) * height) {
    std::memcpy(bits_, resized.data(), resized.size() * sizeof(std::uint32_t));
  }
  Changed();
}

COLORREF Win32Bitmap::TransparentColor() const {
  if (Empty()) return RGB(255, 255, 255);
  GdiFlush();
  const std::uint32_t* pixels = Pixels();
  const std::uint32_t pixel =
      pixels[static_cast<std::size_t>(height_ - 1) * static_cast<std::size_t>(width_)];
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

TransparentPicture Win32Bitmap::AsTransparent(COLORREF transparent) const {
  return {handle(), origin(), Empty() ? nullptr : Pixels(), width_, height_, transparent};
}

void Win32Bitmap::BitmapCanvas::WithDc(const std::function<void(HDC)>& draw, bool changes) {
  // Drawing gives a pooled picture pixels of its own; reading and measuring
  // look at its slot through a shifted origin.
  if (!changes && owner_.Empty()) {
    // Nothing to read or write: the measuring context serves.
    if (const HDC dc = MeasureDc()) draw(dc);
    return;
  }
  if (changes) owner_.Unpool();
  {
    const BitmapDc dc(nullptr, owner_.handle());
    const POINT at = owner_.origin();
    if (at.x != 0 || at.y != 0) SetViewportOrgEx(dc.get(), at.x, at.y, nullptr);
    draw(dc.get());
  }
  GdiFlush();
  if (changes && !owner_.Empty()) owner_.Changed();
}

// The measuring context of an empty bitmap keeps the last font selected: a
// list's rows are measured one after another in one font, and under Wine
// selecting it for each costs twice the measure.
void Win32Bitmap::BitmapCanvas::WithFontDc(const std::shared_ptr<const FontHandle>& font,
                                           const std::function<void(HDC)>& measure) {
  if (!owner_.Empty()) {
    GdiCanvas::WithFontDc(font, measure);
    return;
  }
  const HDC dc = MeasureDc();
  if (!dc) return;
  if (measureFont_ != font) {
    SelectObject(dc, font->get());
    measureFont_ = font;
  }
  measure(dc);
}

// Made once: a list's rows are measured one after another, and a device
// context each would cost more than the measure.
HDC Win32Bitmap::BitmapCanvas::MeasureDc() {
  if (!measureDc_) measureDc_.reset(CreateCompatibleDC(nullptr));
  return measureDc_.get();
}

}  // namespace tessaro
