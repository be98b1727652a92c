#include "common/ui/win32/gdi_canvas.h"

#include "common/base/win32/wide.h"
#include "common/shell/win32/item_icon.h"
#include "common/ui/win32/color.h"
#include "common/ui/win32/win32_bitmap.h"

namespace tessaro {
namespace {

void Fill(HDC dc, const Rect& rect, Color color) {
  const RECT area{rect.left, rect.top, rect.right, rect.bottom};
  const BrushHandle brush(CreateSolidBrush(ToColorRef(color)));
  ::FillRect(dc, &area, brush.get());
}

}  // namespace

void GdiCanvas::set_font(const Font& font) {
  font_ = font;
  gdiFont_.reset();
}

Size GdiCanvas::TextExtent(const std::string& text) {
  if (!gdiFont_) gdiFont_ = fonts_.Get(font_);
  Size extent;
  WithFontDc(gdiFont_, [&](HDC dc) {
    const std::wstring wide = ToWide(text);
    SIZE size{};
    if (wide.empty()) {
      // An empty text is one line high all the same.
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      size.cy = metrics.tmHeight;
    } else {
      GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    }
    extent = {static_cast<int>(size.cx), static_cast<int>(size.cy)};
  });
  return extent;
}

void GdiCanvas::WithFontDc(const std::shared_ptr<const FontHandle>& font,
                           const std::function<void(HDC)>& measure) {
  WithDc(
      [&](HDC dc) {
        const SelectedObject selected(dc, font->get());
        measure(dc);
      },
      false);
}

void GdiCanvas::FillRect(const Rect& rect, Color color) {
  WithDc([&](HDC dc) { Fill(dc, rect, color); }, true);
}

void GdiCanvas::Frame3D(const Rect& rect, Color topLeft, Color bottomRight) {
  WithDc(
      [&](HDC dc) {
        Fill(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
        Fill(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
        Fill(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
        Fill(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
      },
      true);
}

void GdiCanvas::Draw(int x, int y, const Bitmap& bitmap) {
  const auto* source = dynamic_cast<const Win32Bitmap*>(&bitmap);
  if (!source || source->Empty()) return;
  WithDc(
      [&](HDC dc) {
        const BitmapDc sourceDc(dc, source->handle());
        const POINT from = source->origin();
        BitBlt(dc, x, y, source->Width(), source->Height(), sourceDc.get(), from.x, from.y, SRCCOPY);
      },
      true);
}

void GdiCanvas::StretchDraw(const Rect& rect, const Bitmap& bitmap) {
  const auto* source = dynamic_cast<const Win32Bitmap*>(&bitmap);
  if (!source || source->Empty()) return;
  WithDc(
      [&](HDC dc) {
        const BitmapDc sourceDc(dc, source->handle());
        const POINT from = source->origin();
        const int previousMode = SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, rect.left, rect.top, rect.width(), rect.height(), sourceDc.get(), from.x, from.y,
                   source->Width(), source->Height(), SRCCOPY);
        SetStretchBltMode(dc, previousMode);
      },
      true);
}

void GdiCanvas::DrawIcon(int x, int y, const ItemIcon& icon) {
  const auto* native = dynamic_cast<const Win32ItemIcon*>(&icon);
  if (!native) return;
  WithDc(
      [&](HDC dc) {
        DrawIconEx(dc, x, y, native->Handle(), icon.Width(), icon.Height(), 0, nullptr, DI_NORMAL);
      },
      true);
}

Color GdiCanvas::Pixel(int x, int y) {
  COLORREF pixel = CLR_INVALID;
  WithDc([&](HDC dc) { pixel = GetPixel(dc, x, y); }, false);
  return static_cast<Color>(pixel);
}

void GdiCanvas::SetPixel(int x, int y, Color color) {
  WithDc([&](HDC dc) { SetPixelV(dc, x, y, ToColorRef(color)); }, true);
}

}  // namespace tessaro
