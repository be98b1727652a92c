#include "common/ui/win32/buffered_paint.h"

#include <cstdint>

#include "common/ui/win32/dib_section.h"
#include "common/ui/win32/gdi_handles.h"
#include "common/ui/win32/transparent_draw.h"

namespace tessaro {

void PaintBuffered(HWND window, const PaintFunction& paint) {
  const PaintSession session(window);
  RECT client{};
  GetClientRect(window, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  // A DIB section, so that pictures are copied into it directly.
  std::uint32_t* bits = nullptr;
  const BitmapHandle pixels = WhiteDibSection(client.right, client.bottom, &bits);
  if (!pixels) return;
  const BitmapDc buffer(session.get(), pixels.get());
  {
    const DirectPixels direct(pixels.get(), bits, client.right, client.bottom);
    paint(buffer.get(), client.right, client.bottom);
  }
  BitBlt(session.get(), 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
}

bool AnswerOwnPaint(HWND window, UINT message, WPARAM wParam, const PaintFunction& paint, LRESULT& result) {
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_PAINT:
      PaintBuffered(window, paint);
      break;
    case WM_PRINTCLIENT: {
      RECT client{};
      GetClientRect(window, &client);
      paint(reinterpret_cast<HDC>(wParam), client.right, client.bottom);
      break;
    }
    default:
      return false;
  }
  result = 0;
  return true;
}

void PaintParentSurface(HWND child, HDC dc, int left, int top) {
  const HWND parent = GetParent(child);
  if (!parent) return;
  POINT origin{};
  SetViewportOrgEx(dc, -left, -top, &origin);
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

}  // namespace tessaro
