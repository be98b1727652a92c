#pragma once
// The hint of a child window of a form, shown as a tooltip by the form's
// tooltip control while it is wanted; removed again with this object.

#include <windows.h>

#include <string>

namespace tessaro {

class WindowTip {
 public:
  // window is a child of a form window (which owns the tooltip control).
  explicit WindowTip(HWND window);
  ~WindowTip();
  WindowTip(const WindowTip&) = delete;
  WindowTip& operator=(const WindowTip&) = delete;

  // Shows text as the window's tooltip when wanted, else none.
  void Update(bool wanted, const std::string& text);

 private:
  HWND window_;
  HWND tooltip_;
  bool added_ = false;
};

}  // namespace tessaro
