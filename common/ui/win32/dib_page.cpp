#include "common/ui/win32/dib_page.h"

#include "common/ui/win32/dib_section.h"

namespace tessaro {

PicturePool& SharedPicturePool() {
  static PicturePool pool([](int width, int height) -> std::unique_ptr<PicturePage> {
    std::uint32_t* pixels = nullptr;
    BitmapHandle bitmap = WhiteDibSection(width, height, &pixels);
    if (!bitmap) return nullptr;
    return std::make_unique<DibPage>(std::move(bitmap), pixels);
  });
  return pool;
}

}  // namespace tessaro
