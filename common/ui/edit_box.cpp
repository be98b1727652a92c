#include "common/ui/edit_box.h"

#include <algorithm>

namespace tessaro {

void EditBox::set_max_length(int length) {
  maxLength_ = std::max(length, 0);
  Changed(ControlChange::Look);
}

}  // namespace tessaro
