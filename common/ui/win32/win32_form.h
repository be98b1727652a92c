#pragma once
// The window of a form: a popup owned by the application window, borderless
// or with a dialog frame, painted double-buffered (background colour, then
// the paint handler). It keeps the tooltip control its controls' hints show
// in, and passes its controls' notifications back to them.

#include <windows.h>

#include "common/base/win32/handle.h"
#include "common/ui/form.h"
#include "common/ui/win32/font_cache.h"

namespace tessaro {

// Sent to a form window: answers its tooltip control, created on first use.
inline constexpr UINT kGetTooltipMessage = WM_APP + 1;
// A control's WM_COMMAND notification, passed on by its form to the control
// itself with the same parameters, so its peer handles its own notifications.
inline constexpr UINT kReflectedCommandMessage = WM_APP + 2;

class Win32FormPeer : public FormPeer {
 public:
  Win32FormPeer(Form& form, HWND owner, FontCache& fonts);
  ~Win32FormPeer() override;

  void Changed(ControlChange change) override;
  void Repaint() override;
  void SetFocus() override;
  void Closed() override;
  void SetRedraw(bool redraw) override;
  void RunModal() override;

  HWND hwnd() const { return window_.get(); }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void ApplyChange(ControlChange change);
  void CenterOnScreen();
  // The form's surface: background colour and paint handler.
  void PaintSurface(HDC dc);
  HWND Tooltip();

  Form& form_;
  FontCache& fonts_;
  WindowHandle window_;
  WindowHandle tooltip_;
  // Drawing is held back (only ever for a shown form: turning drawing on
  // again shows a window).
  bool redrawOff_ = false;
};

}  // namespace tessaro
