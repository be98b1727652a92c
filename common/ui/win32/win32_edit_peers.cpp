#include "common/ui/win32/win32_edit_peers.h"

#include <commctrl.h>

#include "common/base/win32/wide.h"
#include "common/ui/win32/win32_form.h"
#include "common/ui/win32/window_text.h"

namespace tessaro {
namespace {

// The arrow pair's own position, kept in the middle of its range so that
// both arrows always step; the value lives in the control.
constexpr int kArrowRest = 50;

}  // namespace

Win32EditPeer::Win32EditPeer(EditBox& edit, HWND parent, FontCache& fonts)
    : Win32ChildPeer(edit, fonts), edit_(edit) {
  Create(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE, parent);
  Win32EditPeer::UpdateLook();
}

void Win32EditPeer::UpdateLook() {
  SendMessageW(hwnd(), EM_SETLIMITTEXT, static_cast<WPARAM>(edit_.max_length()), 0);
}

bool Win32EditPeer::OnMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != kReflectedCommand) return false;
  switch (HIWORD(wParam)) {
    case EN_CHANGE:
      edit_.set_text(FromWide(WindowText(hwnd())));
      break;
    case EN_KILLFOCUS:
      edit_.LostFocus();
      break;
    default:
      return false;
  }
  result = 0;
  return true;
}

Win32SpinEditPeer::Win32SpinEditPeer(SpinEdit& spin, HWND parent, FontCache& fonts)
    : Win32EditPeer(spin, parent, fonts), spin_(spin) {
  arrows_.reset(CreatePart(UPDOWN_CLASSW, L"", UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, parent));
  SendMessageW(arrows_.get(), UDM_SETRANGE32, 0, 2 * kArrowRest);
  SendMessageW(arrows_.get(), UDM_SETPOS32, 0, kArrowRest);
  UpdateBounds();
}

Win32SpinEditPeer::~Win32SpinEditPeer() {
  DestroyPart(arrows_);
}

void Win32SpinEditPeer::UpdateLook() {
  Win32EditPeer::UpdateLook();
  if (!arrows_) return;
  EnableWindow(arrows_.get(), spin_.enabled());
  ShowWindow(arrows_.get(), spin_.visible() ? SW_SHOWNA : SW_HIDE);
}

// The arrows take their width from the control's right end.
void Win32SpinEditPeer::UpdateBounds() {
  Win32ChildPeer::UpdateBounds();
  if (arrows_) SendMessageW(arrows_.get(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd()), 0);
}

bool Win32SpinEditPeer::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (hwnd == arrows_.get()) {
    if (message != kReflectedNotify) return false;
    const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
    if (change->hdr.code != UDN_DELTAPOS) return false;
    spin_.Step(change->iDelta);
    result = 1;  // the arrow pair keeps its resting position
    return true;
  }
  return Win32EditPeer::OnMessage(hwnd, message, wParam, lParam, result);
}

}  // namespace tessaro
