#pragma once
// GDI fonts for our font values, shared while anyone holds them: a thousand
// buttons in one font use one HFONT.

#include <windows.h>

#include <map>
#include <memory>
#include <tuple>

#include "common/ui/font.h"
#include "common/ui/win32/gdi_handles.h"

namespace tessaro {

class FontCache {
 public:
  std::shared_ptr<const FontHandle> Get(const Font& font);

 private:
  using Key = std::tuple<int, std::string, int, bool, bool, bool, bool>;
  std::map<Key, std::weak_ptr<const FontHandle>> fonts_;
};

}  // namespace tessaro
