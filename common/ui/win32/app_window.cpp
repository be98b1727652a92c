#include "common/ui/win32/app_window.h"

#include <utility>

#include "common/base/win32/wide.h"
#include "common/ui/timer.h"
#include "common/ui/win32/window_class.h"

namespace tessaro {

AppWindow::AppWindow(const std::string& title) {
  const wchar_t* windowClass = RegisterWindowClass(L"TessaroApplication", &AppWindow::WindowProc, nullptr);
  window_.reset(CreateWindowExW(0, windowClass, ToWide(title).c_str(), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), this));
}

AppWindow::~AppWindow() {
  SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
}

UINT_PTR AppWindow::AddTimer(Timer& timer) {
  const UINT_PTR id = nextTimerId_++;
  timers_[id] = &timer;
  return id;
}

void AppWindow::RemoveTimer(UINT_PTR id) {
  KillTimer(window_.get(), id);
  timers_.erase(id);
}

MenuMessageHandler* AppWindow::SetMenuHandler(MenuMessageHandler* handler) {
  return std::exchange(menuHandler_, handler);
}

LRESULT CALLBACK AppWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  AppWindow* self = WindowObject<AppWindow>(hwnd, message, lParam);
  return self ? self->Handle(hwnd, message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT AppWindow::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (menuHandler_) {
    LRESULT result = 0;
    if (menuHandler_->HandleMenuMessage(message, wParam, lParam, result)) return result;
  }
  if (message == WM_TIMER) {
    const auto found = timers_.find(wParam);
    if (found != timers_.end()) found->second->Tick();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace tessaro
