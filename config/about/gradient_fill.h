#pragma once
// A banded colour gradient painted over a rectangle: NumberOfColors bands of
// solid colour, from BeginColor to EndColor in the fill direction. It draws
// on the canvas of whatever window it lies on; changes ask that window to
// paint again.

#include <functional>
#include <vector>

#include "common/ui/canvas.h"
#include "common/ui/color.h"
#include "common/ui/geometry.h"
#include "common/ui/screen.h"

namespace tessaro {

enum class TFillDirection { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };

// a * b / c rounded to the nearest whole number, halves away from zero, as
// the system's MulDiv; -1 when c is 0.
int MulDivRounded(int a, int b, int c);

struct GradientBand {
  Rect rect;
  Color color;
  bool operator==(const GradientBand&) const = default;
};

// The bands over a width x height area at (0, 0), from plain RGB colours.
// Band 0 lies at the top or left edge; the two reversed directions swap the
// colours.
std::vector<GradientBand> GradientBands(Color beginColor, Color endColor, TFillDirection direction,
                                        int numberOfColors, int width, int height);

class TGradientFill {
 public:
  // screen turns system colours into their current RGB values.
  explicit TGradientFill(Screen& screen) : screen_(screen) {}

  Color BeginColor() const { return beginColor_; }
  void SetBeginColor(Color color);
  Color EndColor() const { return endColor_; }
  void SetEndColor(Color color);
  TFillDirection FillDirection() const { return fillDirection_; }
  void SetFillDirection(TFillDirection direction);
  // 1 to 255; other values are brought into that range.
  int NumberOfColors() const { return numberOfColors_; }
  void SetNumberOfColors(int count);

  // Where the gradient lies on its window; 105 x 105 at first.
  const Rect& Bounds() const { return bounds_; }
  void SetBounds(const Rect& bounds);

  // Called after every change that alters the picture.
  void set_on_invalidate(std::function<void()> handler) { onInvalidate_ = std::move(handler); }

  void PaintGradient(Canvas& canvas);

 private:
  void Invalidate();

  Screen& screen_;
  Color beginColor_ = 0xFF0000;  // blue
  Color endColor_ = kColorBlack;
  TFillDirection fillDirection_ = TFillDirection::fdTopToBottom;
  int numberOfColors_ = 16;
  Rect bounds_{0, 0, 105, 105};
  std::function<void()> onInvalidate_;
};

}  // namespace tessaro
