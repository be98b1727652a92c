#include "common/ui/check_box.h"

namespace tessaro {

void CheckBox::set_checked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(ControlChange::Look);
  RaiseClick();
}

}  // namespace tessaro
