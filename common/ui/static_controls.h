#pragma once
// The system's passive frames: a captioned group box that frames the
// controls placed over it, and a horizontal etched rule. (Labels: label.h.)

#include "common/ui/control.h"

namespace tessaro {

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
