#include "common/ui/win32/transparent_draw.h"

#include <algorithm>

#include "common/ui/win32/dib_section.h"
#include "common/ui/win32/gdi_handles.h"

namespace tessaro {
namespace {

thread_local const DirectPixels* current = nullptr;

// Where in the current direct pixels drawing on dc may go: false when dc
// draws elsewhere, or moves, scales or clips its drawing beyond one rectangle.
bool DirectArea(HDC dc, const DirectPixels*& target, RECT& area) {
  target = DirectPixels::Current();
  if (!target || GetCurrentObject(dc, OBJ_BITMAP) != target->bitmap()) return false;
  POINT viewport{};
  POINT window{};
  if (GetMapMode(dc) != MM_TEXT || GetGraphicsMode(dc) != GM_COMPATIBLE || !GetViewportOrgEx(dc, &viewport) ||
      !GetWindowOrgEx(dc, &window) || viewport.x != 0 || viewport.y != 0 || window.x != 0 || window.y != 0 ||
      GetClipBox(dc, &area) != SIMPLEREGION) {
    return false;
  }
  area = {std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0),
          std::min<LONG>(area.right, target->width()), std::min<LONG>(area.bottom, target->height())};
  return true;
}

}  // namespace

DirectPixels::DirectPixels(HBITMAP bitmap, std::uint32_t* pixels, int width, int height)
    : bitmap_(bitmap), pixels_(pixels), width_(width), height_(height), outer_(current) {
  current = this;
}

DirectPixels::~DirectPixels() {
  current = outer_;
}

const DirectPixels* DirectPixels::Current() {
  return current;
}

void DrawTransparent(HDC dc, int x, int y, const TransparentPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return;
  const DirectPixels* target = nullptr;
  RECT area{};
  if (!picture.pixels || !DirectArea(dc, target, area)) {
    const BitmapDc source(dc, picture.bitmap);
    TransparentBlt(dc, x, y, picture.width, picture.height, source.get(), picture.origin.x, picture.origin.y,
                   picture.width, picture.height, picture.transparent);
    return;
  }
  const std::uint32_t key = PixelOf(picture.transparent);
  const int left = std::max<int>(x, area.left);
  const int right = std::min<int>(x + picture.width, area.right);
  const int top = std::max<int>(y, area.top);
  const int bottom = std::min<int>(y + picture.height, area.bottom);
  if (left >= right || top >= bottom) return;
  GdiFlush();
  for (int row = top; row < bottom; ++row) {
    const std::uint32_t* from = picture.pixels +
                                static_cast<std::size_t>(row - y) * static_cast<std::size_t>(picture.width) +
                                (left - x);
    std::uint32_t* to =
        target->pixels() + static_cast<std::size_t>(row) * static_cast<std::size_t>(target->width()) + left;
    for (int column = left; column < right; ++column, ++from, ++to) {
      if ((*from & 0x00FFFFFFu) != key) *to = *from;
    }
  }
}

}  // namespace tessaro
