#include "common/ui/win32/win32_list_box.h"

#include <commctrl.h>

#include "common/base/win32/wide.h"
#include "common/ui/win32/win32_form.h"

namespace tessaro {

Win32ListBoxPeer::Win32ListBoxPeer(ListBox& listBox, HWND parent, FontCache& fonts)
    : listBox_(listBox), fonts_(fonts) {
  const DWORD style = WS_CHILD | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_USETABSTOPS |
                      LBS_NOINTEGRALHEIGHT | (listBox.visible() ? WS_VISIBLE : 0) |
                      (listBox.enabled() ? 0 : WS_DISABLED);
  window_.reset(CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"", style, listBox.left(), listBox.top(),
                                listBox.width(), listBox.height(), parent, nullptr, GetModuleHandleW(nullptr),
                                nullptr));
  SetWindowSubclass(window_.get(), &Win32ListBoxPeer::SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
  ApplyFont();
  ItemsChanged();
}

Win32ListBoxPeer::~Win32ListBoxPeer() {
  if (window_) RemoveWindowSubclass(window_.get(), &Win32ListBoxPeer::SubclassProc, 0);
}

void Win32ListBoxPeer::ApplyFont() {
  font_ = fonts_.Get(listBox_.font());
  SendMessageW(window_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font_->get()), TRUE);
}

void Win32ListBoxPeer::Changed(ControlChange change) {
  const HWND hwnd = window_.get();
  switch (change) {
    case ControlChange::Bounds:
      SetWindowPos(hwnd, nullptr, listBox_.left(), listBox_.top(), listBox_.width(), listBox_.height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case ControlChange::Visible:
      ShowWindow(hwnd, listBox_.visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case ControlChange::Enabled:
      EnableWindow(hwnd, listBox_.enabled());
      break;
    case ControlChange::Font:
      ApplyFont();
      break;
    default:
      break;
  }
}

void Win32ListBoxPeer::ItemsChanged() {
  const HWND hwnd = window_.get();
  SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
  SendMessageW(hwnd, LB_RESETCONTENT, 0, 0);
  for (const std::string& item : listBox_.items()) {
    SendMessageW(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
  }
  SendMessageW(hwnd, LB_SETCURSEL, static_cast<WPARAM>(listBox_.item_index()), 0);
  SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
}

int Win32ListBoxPeer::DialogBaseUnitX() {
  return LOWORD(GetDialogBaseUnits());
}

// The list box converts dialog units with its font's character width: the
// system font stands in while the stops are set, so B is the unit used.
void Win32ListBoxPeer::SetTabStops(const std::vector<int>& stops) {
  const HWND hwnd = window_.get();
  const auto saved = static_cast<WPARAM>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), FALSE);
  if (stops.empty()) {
    SendMessageW(hwnd, LB_SETTABSTOPS, 0, 0);
  } else {
    std::vector<INT> units(stops.begin(), stops.end());
    SendMessageW(hwnd, LB_SETTABSTOPS, units.size(), reinterpret_cast<LPARAM>(units.data()));
  }
  SendMessageW(hwnd, WM_SETFONT, saved, FALSE);
  InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT CALLBACK Win32ListBoxPeer::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<Win32ListBoxPeer*>(data);
  switch (message) {
    case kReflectedCommandMessage:
      if (HIWORD(wParam) == LBN_SELCHANGE) {
        self->listBox_.SelectedByUser(static_cast<int>(SendMessageW(hwnd, LB_GETCURSEL, 0, 0)));
      }
      return 0;
    case WM_NCDESTROY:
      // Destroyed with its parent: the handle is gone.
      RemoveWindowSubclass(hwnd, &Win32ListBoxPeer::SubclassProc, 0);
      self->window_.release();
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace tessaro
