#include "common/ui/win32/win32_label.h"

#include "common/base/win32/wide.h"
#include "common/ui/win32/buffered_paint.h"
#include "common/ui/win32/color.h"
#include "common/ui/win32/gdi_handles.h"
#include "common/ui/win32/mouse_input.h"
#include "common/ui/win32/window_class.h"

namespace tessaro {

Win32LabelPeer::Win32LabelPeer(Label& label, HWND parent, FontCache& fonts) : label_(label), fonts_(fonts) {
  const wchar_t* windowClass = RegisterWindowClass(L"TessaroLabel", &Win32LabelPeer::WindowProc, nullptr);
  const DWORD style =
      WS_CHILD | WS_CLIPSIBLINGS | (label.visible() ? WS_VISIBLE : 0) | (label.enabled() ? 0 : WS_DISABLED);
  window_.reset(CreateWindowExW(0, windowClass, ToWide(label.caption()).c_str(), style, label.left(),
                                label.top(), label.width(), label.height(), parent, nullptr,
                                GetModuleHandleW(nullptr), this));
  tip_ = std::make_unique<WindowTip>(window_.get());
  tip_->Update(label_.show_hint() && !label_.hint().empty(), label_.hint());
}

Win32LabelPeer::~Win32LabelPeer() {
  tip_.reset();
  if (window_) SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
}

void Win32LabelPeer::Changed(ControlChange change) {
  const HWND hwnd = window_.get();
  switch (change) {
    case ControlChange::Bounds:
      SetWindowPos(hwnd, nullptr, label_.left(), label_.top(), label_.width(), label_.height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
    case ControlChange::Caption:
      // The window text is what screen readers and other programs read.
      SetWindowTextW(hwnd, ToWide(label_.caption()).c_str());
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
    case ControlChange::Visible:
      ShowWindow(hwnd, label_.visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case ControlChange::Enabled:
      EnableWindow(hwnd, label_.enabled());
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
    case ControlChange::Hint:
      tip_->Update(label_.show_hint() && !label_.hint().empty(), label_.hint());
      break;
    default:
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
  }
}

void Win32LabelPeer::Paint(HDC dc, int width, int height) {
  if (label_.transparent()) {
    PaintParentSurface(window_.get(), dc, label_.left(), label_.top());
  } else {
    const BrushHandle brush(CreateSolidBrush(ToColorRef(label_.color())));
    RECT all{0, 0, width, height};
    FillRect(dc, &all, brush.get());
  }
  const std::wstring text = ToWide(label_.caption());
  const std::shared_ptr<const FontHandle> font = fonts_.Get(label_.font());
  const SelectedObject selectedFont(dc, font->get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, label_.enabled() ? ToColorRef(label_.font().color) : GetSysColor(COLOR_GRAYTEXT));
  UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_TOP;
  if (label_.alignment() == Alignment::Right) format |= DT_RIGHT;
  if (label_.alignment() == Alignment::Center) format |= DT_CENTER;
  RECT rect{0, 0, width, height};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

LRESULT CALLBACK Win32LabelPeer::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32LabelPeer* self = WindowObject<Win32LabelPeer>(hwnd, message, lParam);
  return self ? self->Handle(hwnd, message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT Win32LabelPeer::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (tip_) tip_->Relay(message, wParam, lParam);
  LRESULT painted = 0;
  if (AnswerOwnPaint(
          hwnd, message, wParam, [this](HDC dc, int width, int height) { Paint(dc, width, height); },
          painted))
    return painted;
  switch (message) {
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, label_.cursor() == Cursor::Hand ? IDC_HAND : IDC_ARROW));
      return TRUE;
    case WM_MOUSEMOVE:
      label_.RaiseMouseMove(ShiftFromKeys(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONDOWN:
      SetCapture(hwnd);
      return 0;
    case WM_LBUTTONUP: {
      // A click is a press and a release inside the label.
      if (GetCapture() != hwnd) return 0;
      ReleaseCapture();
      const int x = GET_X_LPARAM(lParam);
      const int y = GET_Y_LPARAM(lParam);
      if (x >= 0 && y >= 0 && x < label_.width() && y < label_.height()) label_.RaiseClick();
      return 0;
    }
    case WM_NCDESTROY:
      // Destroyed with its parent: the handle is gone.
      if (window_.get() == hwnd) window_.release();
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace tessaro
