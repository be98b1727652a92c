#pragma once
// Panel-wide values shared by the panel window and its three kinds of strip.
// One instance, owned by the panel and passed by reference.

#include <cstdint>

#include "common/ui/dpi_scale.h"
#include "common/ui/geometry.h"

namespace tessaro {

// Sizes are screen pixels: the stored ones (icon size, button widths) and the
// panel's own paddings are designed for 96 DPI and scaled by Scale, so at
// 96 DPI they are used exactly as stored.
struct StripMetrics {
  DpiScale Scale;                    // the screen's DPI the panel is laid out for
  std::int32_t sbIconSize = 16;      // edge of a link's picture; link buttons are sbIconSize + Scale(2) square
  std::int32_t GroupButWidth = 80;
  bool FixedMenuButWidth = true;
  std::int32_t MenuButWidth = 60;
  std::int32_t MaxMenuButWidth = 60;  // widest folder button measured so far, in 96-DPI pixels as stored
  std::int32_t MenuButHeight = 15;    // folder button height; link rows start below it
  std::int32_t LinkAreaLeft = 10;     // left edge of the folder row and of every link row
  std::int32_t FullWidth = 600;       // the panel's expanded width
  std::int32_t PanelHeight = 0;       // the panel window's client height, at most Scale(255)
  bool PanelTop = false;              // docked at the top edge (else at the bottom)

  Point ContextMenuPoint;  // where the last context menu was opened
  Point FolderClickPoint;  // where the last folder button was clicked
};

}  // namespace tessaro
