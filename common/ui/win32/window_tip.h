#pragma once
// The tooltip of one child window: a tool for it in its form's tooltip
// control, added while there is a text to show and removed with this object
// (which must go before the window).

#include <windows.h>

#include <string>

namespace tessaro {

class WindowTip {
 public:
  explicit WindowTip(HWND window);
  ~WindowTip();
  WindowTip(const WindowTip&) = delete;
  WindowTip& operator=(const WindowTip&) = delete;

  // Shows text as the window's tooltip when wanted and not empty, else none.
  void Update(bool wanted, const std::string& text);

 private:
  HWND window_;
  HWND tooltip_;
  bool added_ = false;
};

}  // namespace tessaro
