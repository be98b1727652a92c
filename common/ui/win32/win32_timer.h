#pragma once
// A timer's countdown as a Win32 timer on the application window.

#include "common/ui/timer.h"
#include "common/ui/win32/app_window.h"

namespace tessaro {

class Win32TimerPeer : public TimerPeer {
 public:
  Win32TimerPeer(Timer& timer, AppWindow& app) : app_(app), id_(app.AddTimer(timer)) {}
  ~Win32TimerPeer() override { app_.RemoveTimer(id_); }
  // SetTimer again with the same id starts the countdown afresh.
  void Restart(unsigned intervalMs) override {
    if (intervalMs > 0) {
      SetTimer(app_.hwnd(), id_, intervalMs, nullptr);
    } else {
      KillTimer(app_.hwnd(), id_);
    }
  }

 private:
  AppWindow& app_;
  UINT_PTR id_;
};

}  // namespace tessaro
