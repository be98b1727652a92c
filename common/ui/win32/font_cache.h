#pragma once
// GDI fonts for our font values, shared while anyone holds them: a thousand
// buttons in one font use one HFONT. Sizes in points become pixels at the
// DPI the program lays itself out for: the system's at first, then the one a
// form that follows DPI changes was moved to.

#include <windows.h>

#include <map>
#include <memory>
#include <tuple>

#include "common/ui/font.h"
#include "common/ui/win32/gdi_handles.h"

namespace tessaro {

// The system's DPI as GDI reports it for the screen: the one fonts are made
// for at first, and the one the system's own dialogs work in.
int SystemDpi();

class FontCache {
 public:
  FontCache();

  std::shared_ptr<const FontHandle> Get(const Font& font);

  int Dpi() const { return dpi_; }
  // Fonts asked for from now on are made for dpi; those given out stay as they are.
  void SetDpi(int dpi);

 private:
  using Key = std::tuple<int, int, std::string, int, bool, bool, bool, bool>;
  std::map<Key, std::weak_ptr<const FontHandle>> fonts_;
  int dpi_;
};

}  // namespace tessaro
