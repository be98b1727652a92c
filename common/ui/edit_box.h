#pragma once
// The system's one-line edit: its text is the caption. max_length limits what
// the user can type (0: no limit); text set by the program is taken as given.
// Every change of the text, the user's or the program's, raises the change
// event.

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

  void set_on_change(NotifyHandler handler) { onChange_ = std::move(handler); }

  // The field lost the keyboard focus (raised by the backend or a test).
  virtual void LostFocus() {}

 protected:
  void AfterChange(ControlChange change) override;

 private:
  int maxLength_ = 0;
  NotifyHandler onChange_;
};

}  // namespace tessaro
