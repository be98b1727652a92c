#include "common/ui/win32/win32_flat_button.h"

#include "common/base/win32/wide.h"
#include "common/ui/dpi_scale.h"
#include "common/ui/win32/buffered_paint.h"
#include "common/ui/win32/color.h"
#include "common/ui/win32/gdi_handles.h"
#include "common/ui/win32/mouse_input.h"
#include "common/ui/win32/transparent_draw.h"
#include "common/ui/win32/win32_bitmap.h"
#include "common/ui/win32/window_class.h"
#include "common/ui/win32/window_tip.h"

namespace tessaro {
namespace {

// Space between glyph and caption, at 96 DPI.
constexpr int kSpacing = 4;

// The checked look of a latched button: a dither of face and highlight.
void FillChecked(HDC dc, const RECT& rect) {
  static const WORD kDither[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
  const BitmapHandle pattern(CreateBitmap(8, 8, 1, 1, kDither));
  const BrushHandle brush(CreatePatternBrush(pattern.get()));
  const COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_BTNFACE));
  const COLORREF oldBack = SetBkColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
  FillRect(dc, &rect, brush.get());
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
}

}  // namespace

Win32FlatButtonPeer::Win32FlatButtonPeer(FlatButton& button, HWND parent, FontCache& fonts)
    : button_(button), fonts_(fonts) {
  const wchar_t* windowClass =
      RegisterWindowClass(L"TessaroFlatButton", &Win32FlatButtonPeer::WindowProc, nullptr);
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (button.visible() ? WS_VISIBLE : 0) |
                      (button.enabled() ? 0 : WS_DISABLED) | (button.tab_stop() ? WS_TABSTOP : 0);
  // The caption is the window text too, for screen readers and automation.
  window_.reset(CreateWindowExW(0, windowClass, ToWide(button.caption()).c_str(), style, button.left(),
                                button.top(), button.width(), button.height(), parent, nullptr,
                                GetModuleHandleW(nullptr), this));
  tip_ = std::make_unique<WindowTip>(window_.get());
  button_.glyph().set_on_change([this] { Invalidate(); });
  UpdateTip();
}

Win32FlatButtonPeer::~Win32FlatButtonPeer() {
  button_.glyph().set_on_change(nullptr);
  tip_.reset();
  if (window_) SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
}

void Win32FlatButtonPeer::Changed(ControlChange change) {
  switch (change) {
    case ControlChange::Bounds:
      if (!button_.visible()) {
        boundsPending_ = true;
        break;
      }
      SetWindowPos(window_.get(), nullptr, button_.left(), button_.top(), button_.width(), button_.height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case ControlChange::Visible:
      if (!button_.visible()) {
        ShowWindow(window_.get(), SW_HIDE);
        break;
      }
      // Shown and moved in one step.
      SetWindowPos(
          window_.get(), nullptr, button_.left(), button_.top(), button_.width(), button_.height(),
          SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | (boundsPending_ ? 0 : SWP_NOMOVE | SWP_NOSIZE));
      boundsPending_ = false;
      break;
    case ControlChange::Enabled:
      EnableWindow(window_.get(), button_.enabled());
      Invalidate();
      break;
    case ControlChange::Hint:
      UpdateTip();
      break;
    case ControlChange::Caption:
      SetWindowTextW(window_.get(), ToWide(button_.caption()).c_str());
      Invalidate();
      break;
    default:
      Invalidate();
      break;
  }
}

void Win32FlatButtonPeer::UpdateTip() {
  if (tip_) tip_->Update(button_.show_hint(), button_.hint());
}

LRESULT CALLBACK Win32FlatButtonPeer::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32FlatButtonPeer* self = WindowObject<Win32FlatButtonPeer>(hwnd, message, lParam);
  return self ? self->Handle(hwnd, message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

void Win32FlatButtonPeer::OnMouseMove(LPARAM lParam) {
  if (!hot_) {
    hot_ = true;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = window_.get();
    TrackMouseEvent(&track);
    Invalidate();
  }
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  const bool inside = x >= 0 && y >= 0 && x < button_.width() && y < button_.height();
  if (button_.pressed() && inside != pressedInside_) {
    pressedInside_ = inside;
    Invalidate();
  }
}

LRESULT Win32FlatButtonPeer::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (tip_) tip_->Relay(message, wParam, lParam);
  MouseButton mouseButton{};
  if (MouseButtonOf(message, mouseButton)) {
    const ShiftState shift = ShiftFromKeys(wParam);
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    if (!IsButtonUp(message)) {
      SetCapture(hwnd);
      pressedInside_ = true;
      button_.MouseDown(mouseButton, shift, x, y);
      return 0;
    }
    // The capture goes before the handler runs: it may open a menu or a box.
    if (GetCapture() == hwnd) ReleaseCapture();
    const std::weak_ptr<void> alive = button_.alive();
    button_.MouseUp(mouseButton, shift, x, y);
    if (alive.expired()) return 0;  // the handler destroyed the button
    hot_ = x >= 0 && y >= 0 && x < button_.width() && y < button_.height();
    Invalidate();
    return 0;
  }
  LRESULT painted = 0;
  if (AnswerOwnPaint(
          hwnd, message, wParam, [this](HDC dc, int width, int height) { Paint(dc, width, height); },
          painted))
    return painted;
  switch (message) {
    case WM_MOUSEMOVE:
      OnMouseMove(lParam);
      return 0;
    case WM_MOUSELEAVE:
      hot_ = false;
      Invalidate();
      return 0;
    case WM_GETDLGCODE: {
      // Enter comes to the button itself instead of the dialog's default action.
      const auto* key = reinterpret_cast<const MSG*>(lParam);
      const bool enter = key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
      return DLGC_BUTTON | (enter ? DLGC_WANTMESSAGE : 0);
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      return 0;
    case WM_KEYDOWN:
      // Enter clicks a button that has the keyboard focus, once however long it is held.
      if (wParam == VK_RETURN && !(lParam & (1 << 30))) {
        ClickByKey();
        return 0;
      }
      break;
    case WM_KEYUP:
      // Space clicks it as it comes up, as on the system's buttons.
      if (wParam == VK_SPACE) {
        ClickByKey();
        return 0;
      }
      break;
    case WM_NCDESTROY:
      // Destroyed with its parent: the handle is gone.
      if (window_.get() == hwnd) window_.release();
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A press and release in the middle of the button.
void Win32FlatButtonPeer::ClickByKey() {
  button_.MouseDown(MouseButton::Left, 0, button_.width() / 2, button_.height() / 2);
  button_.MouseUp(MouseButton::Left, 0, button_.width() / 2, button_.height() / 2);
}

void Win32FlatButtonPeer::Paint(HDC dc, int width, int height) {
  RECT rect{0, 0, width, height};
  // A flat button is transparent: the form's surface shows through.
  if (button_.flat()) {
    PaintParentSurface(window_.get(), dc, button_.left(), button_.top());
  } else {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  }
  const bool sunken = button_.down() || (button_.pressed() && pressedInside_);
  if (button_.down()) FillChecked(dc, rect);
  if (!button_.flat()) {
    DrawEdge(dc, &rect, sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  } else if (sunken) {
    DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
  } else if (hot_ && button_.enabled()) {
    DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
  }
  PaintContent(dc, width, height, sunken ? 1 : 0);
}

// Glyph and caption centred, side by side or the glyph above the caption;
// shifted by one pixel when sunken.
void Win32FlatButtonPeer::PaintContent(HDC dc, int width, int height, int offset) {
  const auto* glyph = dynamic_cast<const Win32Bitmap*>(&button_.glyph());
  const int glyphWidth = glyph && !glyph->Empty() ? glyph->Width() : 0;
  const int glyphHeight = glyphWidth > 0 ? glyph->Height() : 0;
  const std::wstring caption = ToWide(button_.caption());
  const std::shared_ptr<const FontHandle> font = fonts_.Get(button_.font());
  const SelectedObject selectedFont(dc, font->get());
  SIZE text{};
  if (!caption.empty()) GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  const DpiScale scale(fonts_.Dpi());
  const int spacing = glyphWidth > 0 && !caption.empty() ? scale(kSpacing) : 0;
  POINT glyphAt{(width - (glyphWidth + spacing + text.cx)) / 2, (height - glyphHeight) / 2};
  POINT textAt{glyphAt.x + glyphWidth + spacing, (height - text.cy) / 2};
  if (button_.layout() == GlyphLayout::Top) {
    glyphAt = {(width - glyphWidth) / 2, (height - (glyphHeight + spacing + text.cy)) / 2};
    textAt = {(width - text.cx) / 2, glyphAt.y + glyphHeight + spacing};
  }
  if (glyphWidth > 0) {
    DrawTransparent(dc, glyphAt.x + offset, glyphAt.y + offset,
                    glyph->AsTransparent(glyph->TransparentColor()));
  }
  if (!caption.empty()) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, button_.enabled() ? ToColorRef(button_.font().color) : GetSysColor(COLOR_GRAYTEXT));
    TextOutW(dc, textAt.x + offset, textAt.y + offset, caption.c_str(), static_cast<int>(caption.size()));
  }
  if (GetFocus() == window_.get()) {
    RECT focus{scale(2), scale(2), width - scale(2), height - scale(2)};
    SetTextColor(dc, RGB(0, 0, 0));
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace tessaro
