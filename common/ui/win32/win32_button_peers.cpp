#include "common/ui/win32/win32_button_peers.h"

#include "common/base/win32/wide.h"
#include "common/ui/dpi_scale.h"
#include "common/ui/win32/win32_form.h"

namespace tessaro {
namespace {

bool IsClick(UINT message, WPARAM wParam) {
  return message == kReflectedCommand && HIWORD(wParam) == BN_CLICKED;
}

}  // namespace

Win32CheckBoxPeer::Win32CheckBoxPeer(CheckBox& box, HWND parent, FontCache& fonts)
    : Win32ChildPeer(box, fonts), box_(box) {
  Create(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 0, parent);
  UpdateLook();
}

void Win32CheckBoxPeer::UpdateLook() {
  SendMessageW(hwnd(), BM_SETCHECK, box_.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32CheckBoxPeer::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (!IsClick(message, wParam)) return false;
  box_.set_checked(SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED);
  result = 0;
  return true;
}

Win32RadioGroupPeer::Win32RadioGroupPeer(RadioGroup& group, HWND parent, FontCache& fonts)
    : Win32ChildPeer(group, fonts), group_(group), parent_(parent) {
  Create(L"BUTTON", BS_GROUPBOX, 0, parent);
  UpdateLook();
}

Win32RadioGroupPeer::~Win32RadioGroupPeer() {
  for (WindowHandle& radio : radios_) DestroyPart(radio);
}

// The radios are the group box's siblings, so that their form hears them
// and the dialog keys move between them; the first starts the tab group.
void Win32RadioGroupPeer::UpdateLook() {
  const auto& items = group_.items();
  while (radios_.size() > items.size()) {
    DestroyPart(radios_.back());
    radios_.pop_back();
  }
  while (radios_.size() < items.size()) {
    const DWORD first = radios_.empty() ? WS_GROUP : 0;
    radios_.emplace_back(CreatePart(L"BUTTON", L"", BS_RADIOBUTTON | first, parent_));
  }
  for (std::size_t i = 0; i < radios_.size(); ++i) {
    const HWND radio = radios_[i].get();
    const bool chosen = static_cast<int>(i) == group_.item_index();
    SetWindowTextW(radio, ToWide(items[i]).c_str());
    SendMessageW(radio, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
    SendMessageW(radio, BM_SETCHECK, chosen ? BST_CHECKED : BST_UNCHECKED, 0);
    // The chosen radio (or the first, while none is) takes the group's tab stop.
    const bool tabStop = chosen || (group_.item_index() < 0 && i == 0);
    const LONG_PTR style = GetWindowLongPtrW(radio, GWL_STYLE);
    SetWindowLongPtrW(radio, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    EnableWindow(radio, group_.enabled());
    ShowWindow(radio, group_.visible() ? SW_SHOWNA : SW_HIDE);
  }
  ShowWindow(hwnd(), group_.visible() && group_.framed() ? SW_SHOWNA : SW_HIDE);
  UpdateBounds();
}

void Win32RadioGroupPeer::UpdateBounds() {
  Win32ChildPeer::UpdateBounds();
  if (radios_.empty()) return;
  const int columns = group_.columns();
  const int rows = static_cast<int>((radios_.size() + columns - 1) / columns);
  // Inside the frame: below its caption, 8 pixels in from the sides; radios
  // 17 pixels high (all at 96 DPI, scaled with the screen as the font is).
  const DpiScale scale(Dpi());
  const int inset = group_.framed() ? scale(8) : 0;
  const int innerTop = group_.top() + (group_.framed() ? scale(16) : 0);
  const int innerHeight = group_.height() - (group_.framed() ? scale(16 + 6) : 0);
  const int columnWidth = (group_.width() - 2 * inset) / columns;
  const int rowHeight = innerHeight / rows;
  const int radioHeight = scale(17);
  for (std::size_t i = 0; i < radios_.size(); ++i) {
    const int column = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    SetWindowPos(radios_[i].get(), nullptr, group_.left() + inset + column * columnWidth,
                 innerTop + row * rowHeight + (rowHeight - radioHeight) / 2, columnWidth - scale(4), radioHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

bool Win32RadioGroupPeer::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (hwnd == this->hwnd() && IsFrameErase(hwnd, message, wParam, result)) return true;
  if (!IsClick(message, wParam)) return false;
  for (std::size_t i = 0; i < radios_.size(); ++i) {
    if (radios_[i].get() == hwnd) group_.set_item_index(static_cast<int>(i));
  }
  result = 0;
  return true;
}

}  // namespace tessaro
