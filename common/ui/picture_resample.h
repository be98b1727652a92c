#pragma once
// Resizing a small picture (a button's or menu item's glyph) for a denser or
// sparser screen.

#include <cstdint>
#include <vector>

#include "common/ui/geometry.h"

namespace tessaro {

// pixels: from.width x from.height pixels 0x00RRGGBB, rows top-down. Each
// pixel of the result averages the part of the picture it covers. Pixels of
// the transparent colour are kept exact, as the glyph blits compare them: a
// result pixel is transparent when at least half of its area is, else it
// averages only the other pixels, so no fringe of the transparent colour
// blends into the shape's edge. An empty size in or out gives no pixels.
std::vector<std::uint32_t> ResamplePicture(const std::vector<std::uint32_t>& pixels, Size from, Size to,
                                           std::uint32_t transparent);

}  // namespace tessaro
