#include "common/ui/tile_bitmap.h"

namespace tessaro {

void TileBitmap(Canvas& canvas, const Bitmap& picture, Size area) {
  // Positive steps only: a zero-sized picture would never advance.
  if (picture.Empty()) return;
  for (int y = 0; y < area.height; y += picture.Height()) {
    for (int x = 0; x < area.width; x += picture.Width()) canvas.Draw(x, y, picture);
  }
}

}  // namespace tessaro
