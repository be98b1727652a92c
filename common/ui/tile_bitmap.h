#pragma once
// Tiling a background picture over a surface (the panel, the configuration's preview).

#include "common/ui/bitmap.h"
#include "common/ui/canvas.h"
#include "common/ui/geometry.h"

namespace tessaro {

// Draws picture at its own size in rows from the top-left corner until area
// is covered; the last row and column are cut by the surface's edge. A
// picture without pixels draws nothing.
void TileBitmap(Canvas& canvas, const Bitmap& picture, Size area);

}  // namespace tessaro
