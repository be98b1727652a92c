#pragma once
// Decodes a picture file: BMP, PNG, JPEG, GIF, TIFF and ICO with the
// platform's image decoder, enhanced and Windows metafiles (EMF, WMF) played
// once at their own size. Transparent pixels are blended over white.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first
};

// Nothing decodable, or a picture above the size limit, gives an empty one.
DecodedPicture DecodePictureFile(const std::string& path);

// Largest picture accepted, in pixels, so a garbage header cannot make us
// allocate without bound.
inline constexpr std::uint64_t kMaxPicturePixels = 32ull * 1024 * 1024;

}  // namespace tessaro
