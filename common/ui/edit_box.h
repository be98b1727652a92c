#pragma once
// The system's one-line edit: its text is the caption. max_length limits what
// the user can type (0: no limit); text set by the program is taken as given.

#include "common/ui/control.h"

namespace tessaro {

class EditBox : public Control {
 public:
  using Control::Control;
  ~EditBox() override { DestroyPeer(); }

  const std::string& text() const { return caption(); }
  void set_text(const std::string& text) { set_caption(text); }
  int max_length() const { return maxLength_; }
  void set_max_length(int length);

  // The field lost the keyboard focus (raised by the backend or a test).
  virtual void LostFocus() {}

 private:
  int maxLength_ = 0;
};

}  // namespace tessaro
