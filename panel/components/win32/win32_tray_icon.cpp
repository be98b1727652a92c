#include "panel/components/win32/win32_tray_icon.h"

#include <shellapi.h>

#include <algorithm>

#include "common/base/win32/wide.h"
#include "common/ui/win32/window_class.h"

namespace tessaro {

Win32TrayIconPeer::Win32TrayIconPeer(TTrayIcon& tray, HWND mainWindow)
    : tray_(tray), mainWindow_(mainWindow), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
  // A top-level window (not message-only): only those receive the
  // TaskbarCreated broadcast.
  window_.reset(CreateWindowExW(WS_EX_TOOLWINDOW,
                                RegisterWindowClass(L"TessaroTrayWindow", &WindowProc, nullptr), L"",
                                WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), this));
}

Win32TrayIconPeer::~Win32TrayIconPeer() = default;

LRESULT CALLBACK Win32TrayIconPeer::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = WindowObject<Win32TrayIconPeer>(hwnd, message, lParam);
  if (self) {
    if (message == self->taskbarCreated_) {
      self->tray_.TaskbarCreated();
      return 0;
    }
    if (self->tray_.TrayWndProc(message, wParam, lParam)) return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The picture at the notification area's size, loaded once per name.
HICON Win32TrayIconPeer::IconFor(const std::string& name) {
  if (name != iconName_) {
    iconName_ = name;
    icon_.reset(name.empty() ? nullptr
                             : static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), ToWide(name).c_str(),
                                                             IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                             GetSystemMetrics(SM_CYSMICON), 0)));
  }
  return icon_.get();
}

bool Win32TrayIconPeer::Notify(TrayAction action, const TrayNotifyData& data) {
  NOTIFYICONDATAW record{};
  record.cbSize = NOTIFYICONDATAW_V1_SIZE;
  record.hWnd = window_.get();
  record.uID = 0;
  record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  record.uCallbackMessage = kTrayCallback;
  record.hIcon = IconFor(data.icon);
  // The first record version's tip field holds 64 characters with the NUL;
  // 62 characters can still exceed it in UTF-16, and a cut never splits a pair.
  constexpr std::size_t kTipField = 64;
  const std::wstring tip = ToWide(data.toolTip);
  std::size_t length = std::min(tip.size(), kTipField - 1);
  if (length > 0 && length < tip.size() && IS_HIGH_SURROGATE(tip[length - 1])) --length;
  std::copy_n(tip.begin(), length, record.szTip);
  const DWORD command = action == TrayAction::Add      ? NIM_ADD
                        : action == TrayAction::Modify ? NIM_MODIFY
                                                       : NIM_DELETE;
  return Shell_NotifyIconW(command, &record) != FALSE;
}

void Win32TrayIconPeer::PostRefreshTip() {
  PostMessageW(window_.get(), kTrayRefreshTip, 0, 0);
}

void Win32TrayIconPeer::ForegroundMainWindow() {
  SetForegroundWindow(mainWindow_);
}

}  // namespace tessaro
