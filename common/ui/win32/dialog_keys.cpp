#include "common/ui/win32/dialog_keys.h"

namespace tessaro {
namespace {

// +1 or -1 for a page key, 0 for any other key.
int PageStepOf(const MSG& message) {
  if (message.message != WM_KEYDOWN || !(GetKeyState(VK_CONTROL) & 0x8000)) return 0;
  switch (message.wParam) {
    case VK_TAB:
      return (GetKeyState(VK_SHIFT) & 0x8000) ? -1 : 1;
    case VK_NEXT:
      return 1;
    case VK_PRIOR:
      return -1;
    default:
      return 0;
  }
}

}  // namespace

// The page keys go to the form first: the system's dialog keys would take
// Ctrl+Tab for a plain Tab.
bool HandleDialogKey(MSG& message) {
  if (!message.hwnd || message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
  const HWND root = GetAncestor(message.hwnd, GA_ROOT);
  if (!root || !(GetWindowLongPtrW(root, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME)) return false;
  const int step = PageStepOf(message);
  if (step != 0 && SendMessageW(root, kPageKeyMessage, static_cast<WPARAM>(step), 0)) return true;
  return IsDialogMessageW(root, &message) != FALSE;
}

}  // namespace tessaro
