#pragma once
// The Win32 side of TTrayIcon: a hidden window that receives the shell's
// callback messages and the "TaskbarCreated" broadcast, and Shell_NotifyIcon
// with the first version of the notification record (the second for balloons).

#include <windows.h>

#include "common/base/win32/handle.h"
#include "panel/components/tray_icon.h"

namespace tessaro {

class Win32TrayIconPeer : public TrayIconPeer {
 public:
  // mainWindow is brought to the foreground before the right-click menu.
  Win32TrayIconPeer(TTrayIcon& tray, HWND mainWindow);
  ~Win32TrayIconPeer() override;

  bool Notify(TrayAction action, const TrayNotifyData& data) override;
  void PostRefreshTip() override;
  void ForegroundMainWindow() override;
  std::optional<Rect> IconRect() override;
  bool ShowBalloon(const std::string& title, const std::string& text) override;

  HWND hwnd() const { return window_.get(); }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  HICON IconFor(const std::string& name);

  TTrayIcon& tray_;
  HWND mainWindow_;
  UINT taskbarCreated_;
  WindowHandle window_;
  std::string iconName_;
  IconHandle icon_;
};

}  // namespace tessaro
