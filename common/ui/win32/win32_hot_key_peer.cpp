#include "common/ui/win32/win32_hot_key_peer.h"

#include <commctrl.h>

namespace tessaro {

// The field's flags are the system's own numbers, so values pass unchanged.
static_assert(HotKeyEdit::kShift == HOTKEYF_SHIFT && HotKeyEdit::kControl == HOTKEYF_CONTROL &&
              HotKeyEdit::kAlt == HOTKEYF_ALT && HotKeyEdit::kExtended == HOTKEYF_EXT);
static_assert(HotKeyEdit::kNoModifier == HKCOMB_NONE && HotKeyEdit::kShiftOnly == HKCOMB_S &&
              HotKeyEdit::kControlOnly == HKCOMB_C && HotKeyEdit::kAltOnly == HKCOMB_A &&
              HotKeyEdit::kShiftControl == HKCOMB_SC && HotKeyEdit::kShiftAlt == HKCOMB_SA &&
              HotKeyEdit::kControlAlt == HKCOMB_CA && HotKeyEdit::kShiftControlAlt == HKCOMB_SCA);

Win32HotKeyPeer::Win32HotKeyPeer(HotKeyEdit& edit, HWND parent, FontCache& fonts)
    : Win32ChildPeer(edit, fonts), edit_(edit) {
  Create(HOTKEY_CLASSW, WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE, parent);
  UpdateLook();
}

void Win32HotKeyPeer::UpdateLook() {
  SendMessageW(hwnd(), HKM_SETRULES, static_cast<WPARAM>(edit_.invalid_combinations()),
               MAKELPARAM(edit_.replacement_modifiers(), 0));
  if (SendMessageW(hwnd(), HKM_GETHOTKEY, 0, 0) != edit_.value()) {
    SendMessageW(hwnd(), HKM_SETHOTKEY, edit_.value(), 0);
  }
}

// The value changes only with the keys pressed in the control. It is read
// after each key message rather than on the control's change notice, which
// clearing the field with Backspace or Delete does not send everywhere.
bool Win32HotKeyPeer::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      result = CallSystem(hwnd, message, wParam, lParam);
      edit_.set_value(LOWORD(SendMessageW(hwnd, HKM_GETHOTKEY, 0, 0)));
      return true;
    default:
      return false;
  }
}

}  // namespace tessaro
