#include "common/ui/win32/buffered_paint.h"

#include "common/ui/win32/gdi_handles.h"

namespace tessaro {

void PaintBuffered(HWND window, const std::function<void(HDC dc, int width, int height)>& paint) {
  const PaintSession session(window);
  RECT client{};
  GetClientRect(window, &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  const BitmapHandle pixels(CreateCompatibleBitmap(session.get(), client.right, client.bottom));
  const BitmapDc buffer(session.get(), pixels.get());
  paint(buffer.get(), client.right, client.bottom);
  BitBlt(session.get(), 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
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
