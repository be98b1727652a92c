#include "tests/doubles/ui_bitmap.h"

#include <algorithm>

#include "common/base/text.h"

namespace tessaro {

void HeadlessCanvas::Resize(int width, int height) {
  size_ = {std::max(width, 0), std::max(height, 0)};
  pixels_.assign(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height), kColorWhite);
}

Size HeadlessCanvas::TextExtent(const std::string& text) {
  const int size = std::max(font_.size, 0);
  const int charWidth = (size * 2 + 2) / 3 + (font_.bold ? 1 : 0);
  const int lineHeight = (size * 4 + 2) / 3 + 2;
  return {static_cast<int>(CountChars(text)) * charWidth, lineHeight};
}

void HeadlessCanvas::Put(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) + static_cast<std::size_t>(x)] =
      color;
}

Color HeadlessCanvas::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return kNoPixel;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) +
                 static_cast<std::size_t>(x)];
}

void HeadlessCanvas::Fill(const Rect& rect, Color color) {
  const int left = std::max(rect.left, 0);
  const int top = std::max(rect.top, 0);
  const int right = std::min(rect.right, size_.width);
  const int bottom = std::min(rect.bottom, size_.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) Put(x, y, color);
  }
}

void HeadlessCanvas::FillRect(const Rect& rect, Color color) {
  ops.push_back({CanvasOp::Kind::FillRect, rect, color});
  Fill(rect, color);
}

void HeadlessCanvas::Frame3D(const Rect& rect, Color topLeft, Color bottomRight) {
  ops.push_back({CanvasOp::Kind::Frame3D, rect, topLeft, bottomRight});
  Fill({rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
  Fill({rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
  Fill({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
  Fill({rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
}

void HeadlessCanvas::Draw(int x, int y, const Bitmap& bitmap) {
  ops.push_back({CanvasOp::Kind::Draw, {x, y, x + bitmap.Width(), y + bitmap.Height()}, 0, 0, &bitmap});
  const auto* source = dynamic_cast<const HeadlessBitmap*>(&bitmap);
  if (!source) return;
  for (int sy = 0; sy < bitmap.Height(); ++sy) {
    for (int sx = 0; sx < bitmap.Width(); ++sx) Put(x + sx, y + sy, source->Pixel(sx, sy));
  }
}

// Nearest neighbour, which is enough to check where a picture landed.
void HeadlessCanvas::StretchDraw(const Rect& rect, const Bitmap& bitmap) {
  ops.push_back({CanvasOp::Kind::StretchDraw, rect, 0, 0, &bitmap});
  const auto* source = dynamic_cast<const HeadlessBitmap*>(&bitmap);
  if (!source || bitmap.Empty() || rect.width() <= 0 || rect.height() <= 0) return;
  for (int ty = 0; ty < rect.height(); ++ty) {
    for (int tx = 0; tx < rect.width(); ++tx) {
      Put(rect.left + tx, rect.top + ty,
          source->Pixel(tx * bitmap.Width() / rect.width(), ty * bitmap.Height() / rect.height()));
    }
  }
}

void HeadlessCanvas::DrawIcon(int x, int y, const ItemIcon& icon) {
  const Rect rect{x, y, x + icon.Width(), y + icon.Height()};
  const auto* headless = dynamic_cast<const HeadlessIcon*>(&icon);
  const Color color = headless ? headless->color() : kColorBlack;
  ops.push_back({CanvasOp::Kind::DrawIcon, rect, color, 0, &icon});
  Fill(rect, color);
}

void HeadlessCanvas::SetPixel(int x, int y, Color color) {
  ops.push_back({CanvasOp::Kind::SetPixel, {x, y, x + 1, y + 1}, color});
  Put(x, y, color);
}

HeadlessBitmap::HeadlessBitmap(int width, int height, Color color) {
  canvas_.Resize(width, height);
  canvas_.FillRect({0, 0, width, height}, color);
  canvas_.ops.clear();
}

void HeadlessBitmap::SetSize(int width, int height) {
  canvas_.Resize(width, height);
  Changed();
}

bool HeadlessBitmap::LoadFromFile(const std::string& path) {
  const auto found = files_ ? files_->find(path) : PictureFiles::const_iterator{};
  // As the system decoder: a picture without pixels (0 x N) does not load.
  const bool loaded = files_ && found != files_->end() && found->second.width > 0 && found->second.height > 0;
  canvas_.Resize(loaded ? found->second.width : 0, loaded ? found->second.height : 0);
  Changed();
  return loaded;
}

}  // namespace tessaro
