#include "panel/strips/link_layout.h"

#include <algorithm>

namespace tessaro {

namespace {
constexpr int kMaxPanelHeight = 255;  // PanelHeight is 8 bits at 96 DPI
}

Point LinkPlace(const Control* prev, int height, const StripMetrics& metrics) {
  const DpiScale& scale = metrics.Scale;
  if (!prev) return {metrics.LinkAreaLeft, metrics.MenuButHeight + scale(2)};
  const int left = prev->left() + prev->width() + scale(3);
  if (left > metrics.FullWidth - scale(20)) return {metrics.LinkAreaLeft, prev->top() + height + scale(2)};
  return {left, prev->top()};
}

void GrowPanel(const Control& link, StripMetrics& metrics, Form& panel) {
  const int bottom = link.top() + link.height();
  if (bottom <= metrics.PanelHeight) return;
  // A row that does not fit in 255 (scaled) pixels stays below the panel's edge: the
  // height stops at 255 instead of wrapping round to a small value.
  metrics.PanelHeight = std::min(bottom + metrics.Scale(2), metrics.Scale(kMaxPanelHeight));
  const int top = metrics.PanelTop ? panel.top() : panel.top() - (metrics.PanelHeight - panel.height());
  panel.SetBounds(panel.left(), top, panel.width(), metrics.PanelHeight);  // one move of the window
}

}  // namespace tessaro
