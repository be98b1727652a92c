#pragma once
// DrawBackgroundPreview: the panel's background as the Appearance page shows
// it, drawn into the preview image.
//
// With NoneBckgrnd the image is filled with BackgroundColor (no border).
// Otherwise BackBMPName is loaded into picture: a file that is missing or
// does not load sets NoneBckgrnd (in settings only) and leaves the image
// without picture (empty); one that loads is tiled from the top left, then
// framed in 3D when Border3D is set.

#include "common/store/panel_settings.h"
#include "common/ui/bitmap.h"
#include "common/ui/geometry.h"

namespace tessaro {

void DrawBackgroundPreview(PanelSettings& settings, Bitmap& picture, Bitmap& image, Size imageSize);

}  // namespace tessaro
