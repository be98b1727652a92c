#pragma once
// A window's client area as it paints itself (WM_PRINTCLIENT, background
// included) into a bitmap of its size, for reading pixels back.

#include <windows.h>

#include "common/ui/win32/gdi_handles.h"

namespace tessaro {

class PrintedClient {
 public:
  explicit PrintedClient(HWND window) : rect_(ClientOf(window)) {
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_.get()), PRF_CLIENT | PRF_ERASEBKGND);
  }

  int width() const { return rect_.right; }
  int height() const { return rect_.bottom; }
  COLORREF Pixel(int x, int y) const { return GetPixel(dc_.get(), x, y); }

 private:
  static RECT ClientOf(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
  }

  RECT rect_;
  WindowDc screen_{nullptr};
  BitmapHandle pixels_{CreateCompatibleBitmap(screen_.get(), rect_.right, rect_.bottom)};
  BitmapDc dc_{screen_.get(), pixels_.get()};
};

}  // namespace tessaro
