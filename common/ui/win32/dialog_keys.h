#pragma once
// The keyboard of a dialog-framed form, for the message loops: Tab,
// Shift+Tab, arrows, mnemonics, Escape and Enter, and the page keys of a
// tabbed dialog (Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn, Ctrl+PgUp).

#include <windows.h>

namespace tessaro {

// Sent to a dialog-framed form window for a page key: wParam is +1 for the
// next page, -1 for the previous one. Answers nonzero when the form took it.
inline constexpr UINT kPageKeyMessage = WM_APP + 8;

// Handles the message when it is one of those keys for a window inside a
// dialog-framed form; then the caller neither translates nor dispatches it.
bool HandleDialogKey(MSG& message);

}  // namespace tessaro
