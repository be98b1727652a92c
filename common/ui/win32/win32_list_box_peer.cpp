#include "common/ui/win32/win32_list_box_peer.h"

#include "common/base/win32/wide.h"
#include "common/ui/win32/mouse_input.h"
#include "common/ui/win32/win32_form.h"

namespace tessaro {
namespace {

// Keys and mouse buttons held now.
ShiftState HeldNow() {
  ShiftState shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftKey;
  if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlKey;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltKey;
  if (GetKeyState(VK_LBUTTON) < 0) shift |= kLeftHeld;
  if (GetKeyState(VK_RBUTTON) < 0) shift |= kRightHeld;
  if (GetKeyState(VK_MBUTTON) < 0) shift |= kMiddleHeld;
  return shift;
}

}  // namespace

Win32ListBoxPeer::Win32ListBoxPeer(ListBox& list, HWND parent, FontCache& fonts)
    : Win32ChildPeer(list, fonts), list_(list) {
  Create(
      L"LISTBOX",
      LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | WS_GROUP,
      WS_EX_CLIENTEDGE, parent);
  tip_ = std::make_unique<WindowTip>(hwnd());
  UpdateLook();
  tip_->Update(list.show_hint(), list.hint());
}

void Win32ListBoxPeer::Changed(ControlChange change) {
  if (change == ControlChange::Hint) {
    tip_->Update(list_.show_hint(), list_.hint());
    return;
  }
  Win32ChildPeer::Changed(change);
}

void Win32ListBoxPeer::UpdateLook() {
  const HWND box = hwnd();
  if (list_.items() != shownItems_) {
    SendMessageW(box, WM_SETREDRAW, FALSE, 0);
    SendMessageW(box, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : list_.items()) {
      SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
    }
    SendMessageW(box, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box, nullptr, TRUE);
    shownItems_ = list_.items();
  }
  SendMessageW(box, LB_SETCURSEL, static_cast<WPARAM>(list_.item_index()), 0);
  SendMessageW(box, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(list_.scroll_width()), 0);
}

int Win32ListBoxPeer::DialogBaseUnitX() {
  return LOWORD(GetDialogBaseUnits());
}

// The list box converts dialog units with its font's character width: the
// system font stands in while the stops are set, so the system's dialog base
// unit is the one used.
void Win32ListBoxPeer::SetTabStops(const std::vector<int>& stops) {
  const HWND box = hwnd();
  const auto saved = static_cast<WPARAM>(SendMessageW(box, WM_GETFONT, 0, 0));
  SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), FALSE);
  if (stops.empty()) {
    SendMessageW(box, LB_SETTABSTOPS, 0, 0);
  } else {
    std::vector<INT> units(stops.begin(), stops.end());
    SendMessageW(box, LB_SETTABSTOPS, units.size(), reinterpret_cast<LPARAM>(units.data()));
  }
  SendMessageW(box, WM_SETFONT, saved, FALSE);
  InvalidateRect(box, nullptr, TRUE);
}

void Win32ListBoxPeer::ReportGeometry() {
  list_.SetRowGeometry(static_cast<int>(SendMessageW(hwnd(), LB_GETTOPINDEX, 0, 0)),
                       static_cast<int>(SendMessageW(hwnd(), LB_GETITEMHEIGHT, 0, 0)));
}

bool Win32ListBoxPeer::OnMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_MOUSEMOVE:
      ReportGeometry();
      list_.RaiseMouseMove(ShiftFromKeys(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return false;
    case WM_KEYUP:
      ReportGeometry();
      list_.RaiseKeyUp(static_cast<KeyCode>(wParam), HeldNow());
      return false;
    case kReflectedCommand:
      if (HIWORD(wParam) != LBN_SELCHANGE) return false;
      list_.Chosen(static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0)));
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace tessaro
