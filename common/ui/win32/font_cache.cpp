#include "common/ui/win32/font_cache.h"

#include <algorithm>

#include "common/base/win32/wide.h"

namespace tessaro {

int SystemDpi() {
  const WindowDc screen(nullptr);
  return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

namespace {

FontHandle CreateGdiFont(const Font& font, int dpi) {
  LOGFONTW log{};
  // Sizes are points; a malformed size falls back to the default.
  const int points = font.size > 0 && font.size <= 1000 ? font.size : Font{}.size;
  log.lfHeight = -MulDiv(points, dpi, 72);
  log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  log.lfItalic = font.italic;
  log.lfUnderline = font.underline;
  log.lfStrikeOut = font.strike_out;
  log.lfCharSet = static_cast<BYTE>(font.charset);
  log.lfOutPrecision = OUT_DEFAULT_PRECIS;
  log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  log.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = ToWide(font.name);
  face.copy(log.lfFaceName, std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
  return FontHandle(CreateFontIndirectW(&log));
}

}  // namespace

FontCache::FontCache() : dpi_(SystemDpi()) {}

void FontCache::SetDpi(int dpi) {
  if (dpi > 0) dpi_ = dpi;
}

std::shared_ptr<const FontHandle> FontCache::Get(const Font& font) {
  std::erase_if(fonts_, [](const auto& entry) { return entry.second.expired(); });
  const Key key{dpi_, font.charset, font.name, font.size, font.bold, font.strike_out, font.underline, font.italic};
  std::weak_ptr<const FontHandle>& slot = fonts_[key];
  if (auto existing = slot.lock()) return existing;
  auto created = std::make_shared<const FontHandle>(CreateGdiFont(font, dpi_));
  slot = created;
  return created;
}

}  // namespace tessaro
