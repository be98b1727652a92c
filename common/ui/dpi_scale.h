#pragma once
// Pixel sizes designed for a 96-DPI screen, scaled to the screen's DPI.
// At 96 DPI every size stays exactly as designed.

#include "common/ui/geometry.h"

namespace tessaro {

class DpiScale {
 public:
  static constexpr int kDesignDpi = 96;

  // A DPI of 0 or below (a screen that reports none) counts as 96.
  explicit constexpr DpiScale(int dpi = kDesignDpi) : dpi_(dpi > 0 ? dpi : kDesignDpi) {}

  constexpr int dpi() const { return dpi_; }

  // A designed size in screen pixels, rounded to the nearest pixel (halves away from 0).
  constexpr int operator()(int designed) const { return Round(static_cast<long long>(designed) * dpi_, kDesignDpi); }
  // Each edge scaled on its own, so controls that touch at 96 DPI still touch.
  constexpr Rect operator()(const Rect& designed) const {
    return {(*this)(designed.left), (*this)(designed.top), (*this)(designed.right), (*this)(designed.bottom)};
  }
  constexpr Size operator()(const Size& designed) const { return {(*this)(designed.width), (*this)(designed.height)}; }

  // Screen pixels back in designed pixels: what a stored size is kept in.
  constexpr int Unscale(int pixels) const { return Round(static_cast<long long>(pixels) * kDesignDpi, dpi_); }

 private:
  static constexpr int Round(long long numerator, int denominator) {
    const long long half = denominator / 2;
    return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator : (numerator - half) / denominator);
  }

  int dpi_;
};

}  // namespace tessaro
