#include "common/ui/win32/win32_list_box_peer.h"

#include <memory>

#include "common/base/win32/wide.h"
#include "common/ui/win32/gdi_handles.h"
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
  ShowAllRows();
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
  SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(list_.item_index()), 0);
  SendMessageW(hwnd(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(list_.scroll_width()), 0);
}

// Each change touches only its rows, so adding rows one at a time costs one
// row each however long the list grows. The window moves its own choice
// along with inserted and deleted rows; a replaced row is taken out and put
// back, so a chosen one is chosen again.
void Win32ListBoxPeer::RowsChanged(const RowsChange& change) {
  const HWND box = hwnd();
  const int rows = static_cast<int>(list_.items().size());
  switch (change.kind) {
    case RowsChange::Kind::Reset:
      ShowAllRows();
      break;
    case RowsChange::Kind::Appended: {
      // The width that came with the rows is set while drawing is held too,
      // so a run of rows redraws the scroll bars once, not once for each.
      const bool run = rows - change.index > 1;
      if (run) CallSystem(box, WM_SETREDRAW, FALSE, 0);
      for (int row = change.index; row < rows; ++row) InsertRow(row);
      CallSystem(box, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(list_.scroll_width()), 0);
      if (run) {
        CallSystem(box, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(box, nullptr, TRUE);
      }
      break;
    }
    case RowsChange::Kind::Replaced:
      SendMessageW(box, LB_DELETESTRING, static_cast<WPARAM>(change.index), 0);
      InsertRow(change.index);
      if (change.index == list_.item_index())
        SendMessageW(box, LB_SETCURSEL, static_cast<WPARAM>(change.index), 0);
      break;
    case RowsChange::Kind::Removed:
      SendMessageW(box, LB_DELETESTRING, static_cast<WPARAM>(change.index), 0);
      break;
  }
}

// Rows go straight to the list box's own window procedure: the subclass has
// nothing to do with them.
void Win32ListBoxPeer::InsertRow(int index) {
  CallSystem(hwnd(), LB_INSERTSTRING, static_cast<WPARAM>(index),
             reinterpret_cast<LPARAM>(ToWide(list_.items()[static_cast<std::size_t>(index)]).c_str()));
}

// All rows at once, drawn once at the end.
void Win32ListBoxPeer::ShowAllRows() {
  const HWND box = hwnd();
  const std::vector<std::string>& items = list_.items();
  SendMessageW(box, WM_SETREDRAW, FALSE, 0);
  SendMessageW(box, LB_RESETCONTENT, 0, 0);
  SendMessageW(box, LB_INITSTORAGE, items.size(), 0);
  for (int row = 0; row < static_cast<int>(items.size()); ++row) InsertRow(row);
  SendMessageW(box, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(box, nullptr, TRUE);
}

// The average character width of the system font, which SetTabStops hands
// the box: measured as the system measures it (GetDialogBaseUnits can differ
// from the stock font once the DPI is not 96, as under Wine). Measured once:
// rows are measured with it one by one.
int Win32ListBoxPeer::DialogBaseUnitX() {
  if (baseUnitX_ == 0) baseUnitX_ = MeasureDialogBaseUnitX();
  return baseUnitX_;
}

int Win32ListBoxPeer::MeasureDialogBaseUnitX() {
  const WindowDc screen(nullptr);
  const SelectedObject font(screen.get(), GetStockObject(SYSTEM_FONT));
  SIZE size{};
  GetTextExtentPoint32W(screen.get(), L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &size);
  return (size.cx / 26 + 1) / 2;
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

void Win32ListBoxPeer::PressRow(LPARAM point) {
  const HWND box = hwnd();
  ::SetFocus(box);
  const auto hit = static_cast<DWORD>(SendMessageW(box, LB_ITEMFROMPOINT, 0, point));
  if (HIWORD(hit) != 0) return;  // not on a row
  const int row = LOWORD(hit);
  if (row != list_.item_index()) {
    SendMessageW(box, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    const std::weak_ptr<void> alive = list_.alive();
    list_.Chosen(row);
    if (alive.expired()) return;
  }
  POINT screen{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  ClientToScreen(box, &screen);
  if (DragDetect(box, screen)) RunDrag();
}

void Win32ListBoxPeer::RunDrag() {
  const HWND box = hwnd();
  SetCapture(box);
  bool dropped = false;
  MSG message{};
  while (GetCapture() == box) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the program's own loop
      break;
    }
    if (message.message == WM_LBUTTONUP) {
      dropped = true;
      break;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) break;
    if (message.message == WM_MOUSEMOVE) {
      POINT cursor{};
      GetCursorPos(&cursor);
      SetCursor(LoadCursorW(nullptr, DropTargetAt(cursor) ? IDC_ARROW : IDC_NO));
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (GetCapture() == box) ReleaseCapture();
  if (!dropped) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  Win32ListBoxPeer* target = DropTargetAt(cursor);
  if (!target) return;
  ScreenToClient(target->hwnd(), &cursor);
  target->ReportGeometry();
  target->list_.RaiseDragDrop(list_, cursor.x, cursor.y);
}

Win32ListBoxPeer* Win32ListBoxPeer::DropTargetAt(POINT screen) {
  const HWND window = WindowFromPoint(screen);
  if (!window || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
  auto* target = reinterpret_cast<Win32ListBoxPeer*>(SendMessageW(window, kGetListBoxPeerMessage, 0, 0));
  return target && target->list_.AcceptsDrag(list_) ? target : nullptr;
}

bool Win32ListBoxPeer::OnMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (tip_) tip_->Relay(message, wParam, lParam);
  switch (message) {
    case kGetListBoxPeerMessage:
      result = reinterpret_cast<LRESULT>(this);
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // a second press soon after the first starts a drag too
      if (!list_.drag_source()) return false;
      PressRow(lParam);
      result = 0;
      return true;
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
