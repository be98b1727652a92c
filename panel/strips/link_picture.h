#pragma once
// The picture of a fast-link button.

#include <string>

#include "panel/strips/flat_but_env.h"

namespace tessaro {

// Makes glyph sbIconSize square and white and draws path's picture into it:
// "Folder1" stretched for a folder, the file's icon (drawn at its own size,
// then stretched) for a file, nothing for a missing target. The bottom-left
// pixel is white, the glyph's transparent colour. A file's picture comes
// from env.Pictures when its target did not change and is kept there when
// drawn; every glyph ends pooled, sharing its pixels with equal glyphs.
void DrawLinkPicture(Bitmap& glyph, const std::string& path, StripEnv& env);

}  // namespace tessaro
