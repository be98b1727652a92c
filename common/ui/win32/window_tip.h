#pragma once
// The tooltip of one child window: a tool for it in its form's tooltip
// control, added while there is a text to show and removed with this object
// (which must go before the window). Until the form has first painted, the
// form holds the tip and hands it the tooltip control afterwards: making that
// control loads the common controls, which the form's first sight does not
// wait for. The window's procedure hands the tip its mouse messages (Relay):
// the tooltip control does not subclass the window, which under the common
// controls' subclass chain costs a property lookup on every message.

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
  // From the form after its first paint: the tooltip control to add to.
  void Attach(HWND tooltip);
  // A message to the window: the mouse's moves and presses go on to the
  // tooltip control, which shows and hides the tip by them.
  void Relay(UINT message, WPARAM wParam, LPARAM lParam) const;

 private:
  // Brings the tool in the tooltip control in line with the wanted text.
  void Apply();

  HWND window_;
  HWND tooltip_ = nullptr;
  bool waiting_ = false;  // the form holds this tip until its first paint
  bool wanted_ = false;
  std::string text_;
  bool added_ = false;
};

}  // namespace tessaro
