#include "panel/strips/link_picture.h"

#include <memory>

namespace tessaro {
namespace {

// The file's icon, drawn at its own size and then stretched; nothing for a
// missing target.
void DrawFileIcon(Bitmap& glyph, const std::string& path, StripEnv& env) {
  const std::unique_ptr<ItemIcon> icon = env.shell.ExtractItemIcon(path, 0);
  if (!icon) return;
  const std::unique_ptr<Bitmap> picture = env.ui.CreateBitmap();
  picture->SetSize(icon->Width(), icon->Height());
  picture->canvas().DrawIcon(0, 0, *icon);
  glyph.canvas().StretchDraw({0, 0, glyph.Width(), glyph.Height()}, *picture);
}

}  // namespace

void DrawLinkPicture(Bitmap& glyph, const std::string& path, StripEnv& env) {
  const int size = env.metrics.sbIconSize;
  const LinkPictureKey key{path, size, env.paths.Stamp(path)};
  const bool folder = key.stamp.folder;
  if (!folder) {
    if (const Bitmap* kept = env.Pictures.Find(key)) {
      glyph.Share(*kept);
      return;
    }
  }
  glyph.SetSize(size, size);
  if (folder) {
    if (env.Folder1) glyph.canvas().StretchDraw({0, 0, size, size}, *env.Folder1);
  } else {
    DrawFileIcon(glyph, path, env);
  }
  glyph.canvas().SetPixel(0, size - 1, kColorWhite);
  glyph.Pool();
  if (folder) return;
  std::unique_ptr<Bitmap> kept = env.ui.CreateBitmap();
  kept->Share(glyph);
  env.Pictures.Store(key, std::move(kept));
}

}  // namespace tessaro
