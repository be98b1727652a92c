#include "common/store/panel_settings.h"

namespace tessaro {
namespace {

TButtonFont Font(bool bold, bool italic, std::int32_t color) {
  TButtonFont font;
  font.Name = "MS Sans Serif";
  font.Bold = bold;
  font.Italic = italic;
  font.Color = color;
  return font;
}

}  // namespace

PanelSettings PanelDefaults() {
  PanelSettings settings;
  settings.MenuFont = Font(true, true, 0);
  settings.GroupFont = Font(true, false, 0);
  return settings;
}

PanelSettings ConfigDefaults() {
  const auto windowText = static_cast<std::int32_t>(0x80000008u);
  PanelSettings settings;
  settings.MenuFont = Font(false, false, windowText);
  settings.GroupFont = Font(false, false, windowText);
  return settings;
}

}  // namespace tessaro
