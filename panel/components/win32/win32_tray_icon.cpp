#include "panel/components/win32/win32_tray_icon.h"

#include <shellapi.h>

#include <algorithm>

#include "common/base/win32/wide.h"
#include "common/ui/win32/window_class.h"

namespace tessaro {
namespace {

// Copies text into one of the record's fixed text fields, NUL included; a
// cut never splits a surrogate pair.
template <std::size_t N>
void CopyToField(const std::string& text, wchar_t (&field)[N]) {
  const std::wstring wide = ToWide(text);
  std::size_t length = std::min(wide.size(), N - 1);
  if (length > 0 && length < wide.size() && IS_HIGH_SURROGATE(wide[length - 1])) --length;
  std::copy_n(wide.begin(), length, field);
  field[length] = L'\0';
}

Rect RectOf(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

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
  // The first record version's tip field holds 64 characters with the NUL:
  // 62 characters can still exceed it in UTF-16.
  CopyToField(data.toolTip, record.szTip);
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

// The shell tells the icon's place from Windows 7 on; where it cannot (Wine
// says it is not implemented), the taskbar's notification area is near it.
std::optional<Rect> Win32TrayIconPeer::IconRect() {
  NOTIFYICONIDENTIFIER icon{};
  icon.cbSize = sizeof(icon);
  icon.hWnd = window_.get();
  icon.uID = 0;
  RECT r{};
  if (SUCCEEDED(Shell_NotifyIconGetRect(&icon, &r)) && r.right > r.left) return RectOf(r);
  const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  const HWND area = taskbar ? FindWindowExW(taskbar, nullptr, L"TrayNotifyWnd", nullptr) : nullptr;
  if (area && GetWindowRect(area, &r)) return RectOf(r);
  return std::nullopt;
}

// The second record version is the first with the balloon fields. Only
// NIF_INFO is set, so the tip and the picture stay as they are.
bool Win32TrayIconPeer::ShowBalloon(const std::string& title, const std::string& text) {
  NOTIFYICONDATAW record{};
  record.cbSize = NOTIFYICONDATAW_V2_SIZE;
  record.hWnd = window_.get();
  record.uID = 0;
  record.uFlags = NIF_INFO;
  CopyToField(text, record.szInfo);
  CopyToField(title, record.szInfoTitle);
  record.uTimeout = 10000;  // milliseconds; newer systems take their own time
  record.dwInfoFlags = NIIF_INFO;
  return Shell_NotifyIconW(NIM_MODIFY, &record) != FALSE;
}

}  // namespace tessaro
