#include "config/background_preview.h"

#include "common/ui/tile_bitmap.h"

namespace tessaro {

void DrawBackgroundPreview(PanelSettings& settings, Bitmap& picture, Bitmap& image, Size imageSize) {
  const Rect whole{0, 0, imageSize.width, imageSize.height};
  if (settings.NoneBckgrnd) {
    image.SetSize(imageSize.width, imageSize.height);
    image.canvas().FillRect(whole, static_cast<Color>(settings.BackgroundColor));
    return;
  }
  if (!picture.LoadFromFile(settings.BackBMPName)) {
    settings.NoneBckgrnd = true;
    image.SetSize(0, 0);
    return;
  }
  image.SetSize(imageSize.width, imageSize.height);
  TileBitmap(image.canvas(), picture, imageSize);
  if (settings.Border3D) image.canvas().Frame3D(whole, kColorBtnHighlight, kColorBtnShadow);
}

}  // namespace tessaro
