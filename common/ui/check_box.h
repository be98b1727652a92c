#pragma once
// The system's check box: a caption and a checked state. Setting the state
// raises the click event when it changes, just as the user's click does.

#include "common/ui/control.h"

namespace tessaro {

class CheckBox : public Control {
 public:
  using Control::Control;
  ~CheckBox() override { DestroyPeer(); }

  bool checked() const { return checked_; }
  void set_checked(bool checked);

 private:
  bool checked_ = false;
};

}  // namespace tessaro
