#include "common/ui/picture_resample.h"

#include <algorithm>
#include <cstddef>

namespace tessaro {
namespace {

// The source pixels one result pixel covers along one axis, each with the
// length of its overlap, in units of 1 / (result length) of a source pixel.
struct Span {
  int first = 0;
  int last = 0;  // inclusive
};

Span Covered(int index, int from, int to) {
  // Result pixel index covers [index * from, (index + 1) * from) in these units.
  const long long start = static_cast<long long>(index) * from;
  const long long end = start + from;
  return {static_cast<int>(start / to), static_cast<int>((end - 1) / to)};
}

long long Overlap(int source, int index, int from, int to) {
  const long long start = static_cast<long long>(index) * from;
  const long long end = start + from;
  const long long sourceStart = static_cast<long long>(source) * to;
  const long long sourceEnd = sourceStart + to;
  return std::min(end, sourceEnd) - std::max(start, sourceStart);
}

}  // namespace

std::vector<std::uint32_t> ResamplePicture(const std::vector<std::uint32_t>& pixels, Size from, Size to,
                                           std::uint32_t transparent) {
  if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0 ||
      pixels.size() < static_cast<std::size_t>(from.width) * static_cast<std::size_t>(from.height)) {
    return {};
  }
  transparent &= 0xFFFFFF;
  std::vector<std::uint32_t> result(static_cast<std::size_t>(to.width) * static_cast<std::size_t>(to.height));
  for (int y = 0; y < to.height; ++y) {
    const Span rows = Covered(y, from.height, to.height);
    for (int x = 0; x < to.width; ++x) {
      const Span columns = Covered(x, from.width, to.width);
      long long clear = 0;
      long long solid = 0;
      long long red = 0;
      long long green = 0;
      long long blue = 0;
      for (int sy = rows.first; sy <= rows.last; ++sy) {
        const long long height = Overlap(sy, y, from.height, to.height);
        for (int sx = columns.first; sx <= columns.last; ++sx) {
          const long long weight = height * Overlap(sx, x, from.width, to.width);
          const std::uint32_t pixel = pixels[static_cast<std::size_t>(sy) * from.width + sx] & 0xFFFFFF;
          if (pixel == transparent) {
            clear += weight;
            continue;
          }
          solid += weight;
          red += weight * ((pixel >> 16) & 0xFF);
          green += weight * ((pixel >> 8) & 0xFF);
          blue += weight * (pixel & 0xFF);
        }
      }
      std::uint32_t& out = result[static_cast<std::size_t>(y) * to.width + x];
      if (clear >= solid) {
        out = transparent;
        continue;
      }
      const auto channel = [solid](long long sum) { return static_cast<std::uint32_t>((sum + solid / 2) / solid); };
      out = channel(red) << 16 | channel(green) << 8 | channel(blue);
      if (out == transparent) out ^= 1;  // a shape's pixel never turns see-through
    }
  }
  return result;
}

}  // namespace tessaro
