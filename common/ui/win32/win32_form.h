#pragma once
// The window of a form: a popup owned by the application window, borderless
// or with a dialog frame, painted double-buffered (background colour, then
// the paint handler). It keeps the tooltip control its controls' hints show
// in, and passes its controls' notifications back to them.

#include <windows.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/base/win32/handle.h"
#include "common/ui/form.h"
#include "common/ui/win32/file_drop_target.h"
#include "common/ui/win32/font_cache.h"

namespace tessaro {

// Sent to a form window: answers its tooltip control, created on first use.
inline constexpr UINT kGetTooltipMessage = WM_APP + 1;
// A control's WM_COMMAND notification, passed on by its form to the control
// itself with the same parameters, so its peer handles its own notifications.
inline constexpr UINT kReflectedCommandMessage = WM_APP + 2;
// Posted to a form window: handle the oldest queued OLE drop.
inline constexpr UINT kQueuedDropMessage = WM_APP + 3;

class Win32FormPeer : public FormPeer {
 public:
  Win32FormPeer(Form& form, HWND owner, FontCache& fonts);
  ~Win32FormPeer() override;

  void Changed(ControlChange change) override;
  void Repaint() override;
  void SetFocus() override;
  void Closed() override;
  void SetRedraw(bool redraw) override;
  void AcceptDrops(bool accept) override;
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
  // An OLE drop, handled once the drag source's loop has ended.
  void QueueDrop(const std::vector<std::string>& names);

  Form& form_;
  FontCache& fonts_;
  WindowHandle window_;
  WindowHandle tooltip_;
  // Drawing is held back (only ever for a shown form: turning drawing on
  // again shows a window).
  bool redrawOff_ = false;
  std::unique_ptr<DropTargetRegistration> dropTarget_;
  std::deque<std::vector<std::string>> queuedDrops_;
};

}  // namespace tessaro
