#include "panel/strips/link_picture.h"

namespace tessaro {

void DrawLinkPicture(Bitmap& glyph, const std::string& path, StripEnv& env) {
  const int size = env.metrics.sbIconSize;
  glyph.SetSize(size, size);
  const Rect whole{0, 0, size, size};
  if (env.paths.IsFolder(path)) {
    if (env.Folder1) glyph.canvas().StretchDraw(whole, *env.Folder1);
  } else if (const std::unique_ptr<ItemIcon> icon = env.shell.ExtractItemIcon(path, 0)) {
    const std::unique_ptr<Bitmap> picture = env.ui.CreateBitmap();
    picture->SetSize(icon->Width(), icon->Height());
    picture->canvas().DrawIcon(0, 0, *icon);
    glyph.canvas().StretchDraw(whole, *picture);
  }
  glyph.canvas().SetPixel(0, size - 1, kColorWhite);
}

}  // namespace tessaro
