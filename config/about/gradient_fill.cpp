#include "config/about/gradient_fill.h"

#include <algorithm>
#include <cstdlib>

namespace tessaro {
namespace {

int Red(Color color) {
  return static_cast<int>(color & 0xFF);
}
int Green(Color color) {
  return static_cast<int>((color >> 8) & 0xFF);
}
int Blue(Color color) {
  return static_cast<int>((color >> 16) & 0xFF);
}

// One channel of band i of n.
int Channel(int start, int end, int i, int n) {
  return n == 1 ? start : start + MulDivRounded(i, end - start, n - 1);
}

}  // namespace

int MulDivRounded(int a, int b, int c) {
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const long long magnitude = std::llabs(product);
  const long long divisor = std::llabs(static_cast<long long>(c));
  const long long quotient = (magnitude + divisor / 2) / divisor;
  return static_cast<int>(negative ? -quotient : quotient);
}

std::vector<GradientBand> GradientBands(Color beginColor, Color endColor, TFillDirection direction,
                                        int numberOfColors, int width, int height) {
  const bool reversed =
      direction == TFillDirection::fdBottomToTop || direction == TFillDirection::fdRightToLeft;
  const bool vertical =
      direction == TFillDirection::fdTopToBottom || direction == TFillDirection::fdBottomToTop;
  const Color start = reversed ? endColor : beginColor;
  const Color end = reversed ? beginColor : endColor;
  const int n = std::clamp(numberOfColors, 1, 255);
  std::vector<GradientBand> bands;
  bands.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const Color color = static_cast<Color>(Channel(Red(start), Red(end), i, n)) |
                        static_cast<Color>(Channel(Green(start), Green(end), i, n)) << 8 |
                        static_cast<Color>(Channel(Blue(start), Blue(end), i, n)) << 16;
    const Rect rect = vertical ? Rect{0, MulDivRounded(i, height, n), width, MulDivRounded(i + 1, height, n)}
                               : Rect{MulDivRounded(i, width, n), 0, MulDivRounded(i + 1, width, n), height};
    bands.push_back({rect, color});
  }
  return bands;
}

void TGradientFill::SetBeginColor(Color color) {
  beginColor_ = color;
  Invalidate();
}

void TGradientFill::SetEndColor(Color color) {
  endColor_ = color;
  Invalidate();
}

void TGradientFill::SetFillDirection(TFillDirection direction) {
  if (direction == fillDirection_) return;
  fillDirection_ = direction;
  Invalidate();
}

void TGradientFill::SetNumberOfColors(int count) {
  numberOfColors_ = std::clamp(count, 1, 255);
  Invalidate();
}

void TGradientFill::SetBounds(const Rect& bounds) {
  if (bounds == bounds_) return;
  bounds_ = bounds;
  Invalidate();
}

void TGradientFill::Invalidate() {
  if (onInvalidate_) onInvalidate_();
}

void TGradientFill::PaintGradient(Canvas& canvas) {
  const Color begin = screen_.ResolveColor(beginColor_);
  const Color end = screen_.ResolveColor(endColor_);
  for (const GradientBand& band :
       GradientBands(begin, end, fillDirection_, numberOfColors_, bounds_.width(), bounds_.height())) {
    const Rect& r = band.rect;
    canvas.FillRect(
        {bounds_.left + r.left, bounds_.top + r.top, bounds_.left + r.right, bounds_.top + r.bottom},
        band.color);
  }
}

}  // namespace tessaro
