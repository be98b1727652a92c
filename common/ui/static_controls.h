#pragma once
// The system's passive controls: a text label, a captioned group box that
// frames the controls placed over it, and a horizontal etched rule.

#include "common/ui/control.h"

namespace tessaro {

enum class TextAlign { Left, Center, Right };

class Label : public Control {
 public:
  using Control::Control;
  ~Label() override { DestroyPeer(); }

  TextAlign alignment() const { return alignment_; }
  // Set before the backend makes the window.
  void set_alignment(TextAlign alignment) { alignment_ = alignment; }

 private:
  TextAlign alignment_ = TextAlign::Left;
};

class GroupBox : public Control {
 public:
  using Control::Control;
  ~GroupBox() override { DestroyPeer(); }
};

class HorizontalRule : public Control {
 public:
  using Control::Control;
  ~HorizontalRule() override { DestroyPeer(); }
};

}  // namespace tessaro
