#pragma once
// The window of a system control (button, edit, list box, static) on a form:
// made from the control's state, subclassed so that the control sees its own
// messages and the notifications its form hands back (kReflectedCommand,
// kReflectedNotify), and kept in step with the control's common properties.
// Each kind of control adds its own state on top.
//
// The subclass replaces the window procedure and keeps the peer in the
// window's user data rather than going through the common controls' subclass
// chain, which looks its data up as a window property on every message.

#include <windows.h>

#include <memory>
#include <vector>

#include "common/base/win32/handle.h"
#include "common/ui/control.h"
#include "common/ui/win32/font_cache.h"

namespace tessaro {

class Win32ChildPeer : public ControlPeer {
 public:
  ~Win32ChildPeer() override;
  void Changed(ControlChange change) override;
  void Focus() override { ::SetFocus(window_.get()); }
  HWND hwnd() const { return window_.get(); }

 protected:
  Win32ChildPeer(Control& control, FontCache& fonts) : control_(control), fonts_(fonts) {}
  // Makes the main window at the control's bounds (called by the derived
  // constructor, which then sets the kind's own state).
  void Create(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent);
  // Makes a further window of the control (a radio button, an arrow pair),
  // subclassed like the main one, in the control's font; the caller owns it.
  HWND CreatePart(const wchar_t* windowClass, const wchar_t* text, DWORD style, HWND parent);
  // Destroys such a window without calling back into this peer (the
  // derived destructor frees its parts with this).
  void DestroyPart(WindowHandle& part);

  // A frame drawn around sibling controls (group box) lies below them (its
  // form keeps it there) and fills its inside with the form's background.
  static bool IsFrameErase(HWND hwnd, UINT message, WPARAM wParam, LRESULT& result);

  // The kind's own state changed (ControlChange::Look).
  virtual void UpdateLook() {}
  // The control moved or resized; the default moves the main window.
  virtual void UpdateBounds();
  // A message to one of the control's windows, before the system handles
  // it: answer true with result to stop it there.
  virtual bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Lets the system handle a message to one of the control's windows now
  // (from OnMessage, to act on its result).
  LRESULT CallSystem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const;

  Control& control_;
  HFONT font() const { return font_ ? font_->get() : nullptr; }
  // The DPI the control's font is made for: its own pixel sizes follow it.
  int Dpi() const { return fonts_.Dpi(); }

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Subclass(HWND hwnd);
  // Gives the window its system procedure back; it no longer calls this peer.
  void Unsubclass(HWND hwnd);
  // The procedure the window had before the subclass.
  WNDPROC SystemProc(HWND hwnd) const;

  // A window of this control and the procedure it had before the subclass.
  struct Subclassed {
    HWND hwnd;
    WNDPROC system;
  };
  // The entry of one of the control's windows; end() when it has none.
  std::vector<Subclassed>::const_iterator Find(HWND hwnd) const;
  std::vector<Subclassed> subclassed_;

  FontCache& fonts_;
  std::shared_ptr<const FontHandle> font_;
  WindowHandle window_;
};

}  // namespace tessaro
