#pragma once
// The window of a flat button: a child of its form's window, drawn like a
// flat toolbar button (double-buffered over the form's own surface), with hot
// tracking, a tooltip from the hint, and mouse capture from press to release.

#include <windows.h>

#include <memory>

#include "common/base/win32/handle.h"
#include "common/ui/flat_button.h"
#include "common/ui/win32/font_cache.h"
#include "common/ui/win32/window_tip.h"

namespace tessaro {

class Win32FlatButtonPeer : public ControlPeer {
 public:
  Win32FlatButtonPeer(FlatButton& button, HWND parent, FontCache& fonts);
  ~Win32FlatButtonPeer() override;

  void Changed(ControlChange change) override;
  HWND hwnd() const { return window_.get(); }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void OnMouseMove(LPARAM lParam);
  void ClickByKey();
  void Paint(HDC dc, int width, int height);
  void PaintContent(HDC dc, int width, int height, int offset);
  void UpdateTip();
  // A hidden button is painted whole when it shows: nothing to invalidate.
  void Invalidate() {
    if (button_.visible()) InvalidateRect(window_.get(), nullptr, FALSE);
  }

  FlatButton& button_;
  FontCache& fonts_;
  WindowHandle window_;
  std::unique_ptr<WindowTip> tip_;
  // A hidden button moves only when it shows again: a panel holds many
  // hidden buttons, and each window move costs.
  bool boundsPending_ = false;
  bool hot_ = false;            // the mouse is over the button
  bool pressedInside_ = false;  // while pressed: the mouse is inside
};

}  // namespace tessaro
