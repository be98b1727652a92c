#include "common/ui/edit_box.h"

#include <algorithm>

namespace tessaro {

void EditBox::set_max_length(int length) {
  maxLength_ = std::max(length, 0);
  Changed(ControlChange::Look);
}

void EditBox::AfterChange(ControlChange change) {
  if (change != ControlChange::Caption || !onChange_) return;
  NotifyHandler handler = onChange_;
  guard().Run([&] { handler(*this); });
}

}  // namespace tessaro
