#include "panel/strips/flat_but.h"

namespace tessaro {

TFlatBut::~TFlatBut() {
  ContextMenu.reset();
  Button.reset();
}

}  // namespace tessaro
