#include "common/ui/win32/win32_application.h"

#include "common/ui/form.h"
#include "common/ui/win32/dialog_keys.h"

namespace tessaro {

void Win32Application::Run(Form& mainForm) {
  MSG message{};
  while (!mainForm.closed() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (HandleDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// A quit request seen here is put back for the loop that waits for it.
void Win32Application::ProcessMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (HandleDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32Application::WaitForMessages() {
  MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void Win32Application::HideTaskbarButton() {
  ShowWindow(window_.hwnd(), SW_HIDE);
}

// Every window of the program is owned by the application window.
void Win32Application::BringToFront() {
  SetForegroundWindow(GetLastActivePopup(window_.hwnd()));
}

}  // namespace tessaro
