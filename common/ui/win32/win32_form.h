#pragma once
// The window of a form: a popup owned by the application window, borderless
// or with a dialog frame, or a child window of its parent form; painted
// double-buffered (background colour, then the paint handler). It keeps the
// tooltip control its controls' hints show in, hands the notifications of the
// system controls on it back to them, gives the static controls on it its
// background colour, and runs modally when asked.

#include <windows.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/base/win32/handle.h"
#include "common/ui/form.h"
#include "common/ui/win32/file_drop_target.h"
#include "common/ui/win32/font_cache.h"
#include "common/ui/win32/gdi_handles.h"
#include "common/ui/win32/window_tip.h"

namespace tessaro {

// Sent to a form window by a WindowTip (lParam): answers the form's tooltip
// control, created on first use; before the form's first paint it answers
// null and keeps the tip, to attach it after that paint.
inline constexpr UINT kGetTooltipMessage = WM_APP + 1;
// Sent back to a child control: the WM_COMMAND or WM_NOTIFY it sent its form,
// with the same arguments.
inline constexpr UINT kReflectedCommand = WM_APP + 2;
inline constexpr UINT kReflectedNotify = WM_APP + 3;
// Posted to a form window: handle the oldest queued OLE drop.
inline constexpr UINT kQueuedDropMessage = WM_APP + 4;
// Sent to a list box of this thread: answers its Win32ListBoxPeer.
inline constexpr UINT kGetListBoxPeerMessage = WM_APP + 5;
// Posted to a form window after its first paint: what the form's first
// sight did not wait for (drops, tooltips) starts now.
inline constexpr UINT kAfterFirstPaintMessage = WM_APP + 6;
// Sent to a form window by a WindowTip (lParam) that goes while it is kept.
inline constexpr UINT kForgetTipMessage = WM_APP + 7;

class Win32FormPeer : public FormPeer {
 public:
  // owner: the owner of a top-level form, the parent window of a child form.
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
  // Registers the window for drops, or revokes that, as the form asks.
  void ApplyDrops();
  // The window rectangle for the form's bounds (a dialog's are its client area).
  RECT WindowRect() const;
  HBRUSH BackgroundBrush();
  void ChildCreated(HWND child);
  // Moves the group boxes to the bottom when controls came after them while
  // the form was hidden.
  void PutFramesDown();
  void ForgetDestroyedFrames();

  Form& form_;
  FontCache& fonts_;
  WindowHandle window_;
  WindowHandle tooltip_;
  BrushHandle background_;
  // The group boxes on the form, kept together at the bottom of its windows
  // in the order they were made (the first is the topmost of them) whenever
  // the form shows.
  std::vector<HWND> frames_;
  bool framesOutOfPlace_ = false;
  // Drawing is held back (only ever for a shown form: turning drawing on
  // again shows a window).
  bool redrawOff_ = false;
  // Drops are taken only once the form has painted: registering loads the
  // shell and OLE, which the first sight of the form does not wait for.
  bool painted_ = false;
  bool dropsWanted_ = false;
  // The tips of child windows waiting for the first paint.
  std::vector<WindowTip*> waitingTips_;
  std::unique_ptr<DropTargetRegistration> dropTarget_;
  std::deque<std::vector<std::string>> queuedDrops_;
};

}  // namespace tessaro
