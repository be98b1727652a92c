#pragma once
// The hidden application window: it owns every form (an owned window gets
// no taskbar button), receives the timers' messages and owns the popup
// menus while they are shown.

#include <windows.h>

#include <map>
#include <string>

#include "common/base/win32/handle.h"

namespace tessaro {

class Timer;

// Gets the messages of the popup menu being shown.
class MenuMessageHandler {
 public:
  virtual ~MenuMessageHandler() = default;
  // Answers whether it handled message; result is then the window's answer.
  virtual bool HandleMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};

class AppWindow {
 public:
  explicit AppWindow(const std::string& title);
  ~AppWindow();
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  HWND hwnd() const { return window_.get(); }

  // Timer ids for SetTimer on this window; WM_TIMER ticks the timer.
  UINT_PTR AddTimer(Timer& timer);
  void RemoveTimer(UINT_PTR id);

  // Installs the popup menu's handler; answers the previous one to restore.
  MenuMessageHandler* SetMenuHandler(MenuMessageHandler* handler);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  WindowHandle window_;
  std::map<UINT_PTR, Timer*> timers_;
  UINT_PTR nextTimerId_ = 1;
  MenuMessageHandler* menuHandler_ = nullptr;
};

}  // namespace tessaro
