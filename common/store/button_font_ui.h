#pragma once
// A stored button font as the GUI layer's font value, and back.

#include "common/store/panel_settings.h"
#include "common/ui/font.h"

namespace tessaro {

inline Font ToFont(const TButtonFont& record) {
  Font font;
  font.charset = record.Charset;
  font.name = record.Name;
  font.size = record.Size;
  font.bold = record.Bold;
  font.strike_out = record.StrikeOut;
  font.underline = record.Underline;
  font.italic = record.Italic;
  font.color = static_cast<Color>(record.Color);
  return font;
}

inline TButtonFont ToButtonFont(const Font& font) {
  TButtonFont record;
  record.Charset = static_cast<std::uint8_t>(font.charset);
  record.Name = font.name;
  record.Size = font.size;
  record.Bold = font.bold;
  record.StrikeOut = font.strike_out;
  record.Underline = font.underline;
  record.Italic = font.italic;
  record.Color = static_cast<std::int32_t>(font.color);
  return record;
}

}  // namespace tessaro
