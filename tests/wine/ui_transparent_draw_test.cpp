// A picture drawn with its transparent colour left out gives the same pixels
// whether they are copied straight into a DIB section or drawn by the
// system's TransparentBlt, wherever the picture lands, edges included.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <vector>

#include "common/ui/win32/dib_section.h"
#include "common/ui/win32/gdi_handles.h"
#include "common/ui/win32/transparent_draw.h"

namespace tessaro {
namespace {

constexpr int kSize = 12;
constexpr std::uint32_t kBackground = 0x00336699;
constexpr std::uint32_t kKey = 0x00FF00FF;  // magenta: left out
constexpr std::uint32_t kInk = 0x00102030;

// A 4 x 3 picture: a magenta frame round two ink pixels, one more ink pixel
// in a corner.
struct Picture {
  std::uint32_t* pixels = nullptr;
  BitmapHandle bitmap = WhiteDibSection(4, 3, &pixels);
  Picture() {
    const std::uint32_t rows[3][4] = {
        {kInk, kKey, kKey, kKey}, {kKey, kInk, kInk, kKey}, {kKey, kKey, kKey, kKey}};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) pixels[y * 4 + x] = rows[y][x];
    }
  }
  TransparentPicture Transparent() const { return {bitmap.get(), {0, 0}, pixels, 4, 3, RGB(255, 0, 255)}; }
};

// The target's pixels, top row first, read back through GetDIBits (with the
// bitmap selected in no context, as GetDIBits asks).
std::vector<std::uint32_t> ReadBack(HDC dc, HBITMAP bitmap) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSize, -kSize, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<std::uint32_t> pixels(kSize * kSize);
  GetDIBits(dc, bitmap, 0, kSize, pixels.data(), &info, DIB_RGB_COLORS);
  for (std::uint32_t& pixel : pixels) pixel &= 0x00FFFFFFu;
  return pixels;
}

// Draws the picture at (x, y) on a kSize square filled with kBackground.
std::vector<std::uint32_t> Drawn(HBITMAP target, int x, int y, POINT viewport = {0, 0}) {
  const HDC screen = GetDC(nullptr);
  std::vector<std::uint32_t> pixels;
  {
    const BitmapDc dc(screen, target);
    const BrushHandle brush(CreateSolidBrush(RGB(0x33, 0x66, 0x99)));
    const RECT all{0, 0, kSize, kSize};
    FillRect(dc.get(), &all, brush.get());
    SetViewportOrgEx(dc.get(), viewport.x, viewport.y, nullptr);
    const Picture picture;
    DrawTransparent(dc.get(), x - viewport.x, y - viewport.y, picture.Transparent());
  }
  pixels = ReadBack(screen, target);
  ReleaseDC(nullptr, screen);
  return pixels;
}

TEST(TransparentDrawWine, DirectCopyMatchesTheSystemBlitEverywhere) {
  const struct {
    const char* where;
    int x, y;
  } cases[] = {{"inside", 3, 4},
               {"over the left and top edges", -1, -1},
               {"over the right and bottom edges", 10, 10},
               {"wholly outside", 20, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    std::uint32_t* bits = nullptr;
    const BitmapHandle section = WhiteDibSection(kSize, kSize, &bits);
    std::uint32_t* shiftedBits = nullptr;
    const BitmapHandle shifted = WhiteDibSection(kSize, kSize, &shiftedBits);
    const HDC screen = GetDC(nullptr);
    const BitmapHandle device(CreateCompatibleBitmap(screen, kSize, kSize));
    ReleaseDC(nullptr, screen);
    // Straight into the section; by TransparentBlt into a device bitmap,
    // which is not the direct target, and into a direct target whose
    // context has a moved origin.
    const DirectPixels sectionPixels(section.get(), bits, kSize, kSize);
    const std::vector<std::uint32_t> direct = Drawn(section.get(), c.x, c.y);
    EXPECT_EQ(direct, Drawn(device.get(), c.x, c.y));
    {
      const DirectPixels shiftedPixels(shifted.get(), shiftedBits, kSize, kSize);
      EXPECT_EQ(direct, Drawn(shifted.get(), c.x, c.y, {2, 1}));
    }

    std::vector<std::uint32_t> expected(kSize * kSize, kBackground);
    for (const POINT ink : {POINT{0, 0}, POINT{1, 1}, POINT{2, 1}}) {
      const int x = c.x + ink.x;
      const int y = c.y + ink.y;
      if (x >= 0 && y >= 0 && x < kSize && y < kSize) expected[y * kSize + x] = kInk;
    }
    EXPECT_EQ(direct, expected);
  }
}

}  // namespace
}  // namespace tessaro
