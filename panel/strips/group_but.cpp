#include "panel/strips/group_but.h"

namespace tessaro {

TGroupBut::~TGroupBut() {
  Links.reset();
}

}  // namespace tessaro
