#include "common/ui/win32/common_controls.h"

#include <windows.h>
// clang-format off
#include <commctrl.h>
// clang-format on

namespace tessaro {

void EnsureCommonControls() {
  static const bool registered = [] {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)registered;
}

}  // namespace tessaro
