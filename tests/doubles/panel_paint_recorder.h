#pragma once
// A form peer that behaves like a window for the panel's slide and paint
// tests: every size change repaints the form at once (as the window system
// does while the panel slides), and the widths and drawings are recorded.

#include <vector>

#include "common/ui/form.h"
#include "tests/doubles/ui_bitmap.h"

namespace tessaro {

class PanelPaintRecorder : public FormPeer {
 public:
  explicit PanelPaintRecorder(Form& form) : form_(form) {}

  void Changed(ControlChange change) override {
    if (change != ControlChange::Bounds || form_.width() == lastWidth_) return;
    lastWidth_ = form_.width();
    widths.push_back(lastWidth_);
    Repaint();
  }
  void Repaint() override {
    surface.Resize(form_.width(), form_.height());
    surface.FillRect({0, 0, form_.width(), form_.height()}, form_.color());
    form_.RaisePaint(surface);
    ++repaints;
  }
  void SetFocus() override {}
  void Closed() override {}
  void SetRedraw(bool) override {}
  // The panel is never shown modally; a modal run ends as a closed form.
  void RunModal() override { form_.Close(); }

  // The drawings made so far of one kind.
  int Count(CanvasOp::Kind kind) const {
    int n = 0;
    for (const CanvasOp& op : surface.ops) n += op.kind == kind ? 1 : 0;
    return n;
  }

  std::vector<int> widths;
  HeadlessCanvas surface;
  int repaints = 0;

 private:
  Form& form_;
  int lastWidth_ = -1;
};

}  // namespace tessaro
