#pragma once
// The hidden window that owns the shell's item menu while it is shown, so
// that the menu's owner-drawn items and submenus built on opening reach the
// context menu object: it passes WM_INITMENUPOPUP, WM_DRAWITEM and
// WM_MEASUREITEM (and, for the third interface, WM_MENUCHAR) on to it.

#include <shlobj.h>

#include "common/base/win32/handle.h"

namespace tessaro {

// Class and caption of the window.
inline constexpr wchar_t kMenuCallbackClass[] = L"ItemPropMenuCallbackHelper";
inline constexpr wchar_t kMenuCallbackCaption[] = L"ItemPropCallbackProcessor";

class MenuCallbackWindow {
 public:
  // menu3 is the same object as menu2 when it offers the third interface,
  // else null. The class is registered on first use and stays registered.
  MenuCallbackWindow(IContextMenu2* menu2, IContextMenu3* menu3);
  MenuCallbackWindow(const MenuCallbackWindow&) = delete;
  MenuCallbackWindow& operator=(const MenuCallbackWindow&) = delete;

  HWND get() const { return window_.get(); }

  // What the window forwards to; its address is the window's user data.
  struct Target {
    IContextMenu2* menu2;
    IContextMenu3* menu3;
  };

 private:
  Target target_;
  WindowHandle window_;
};

}  // namespace tessaro
