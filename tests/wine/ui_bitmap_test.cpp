// Bitmaps on Win32: pictures load through the platform decoder, canvases
// draw and measure, and bad files leave an empty bitmap.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/ui/win32/win32_bitmap.h"
#include "common/ui/win32/win32_ui.h"
#include "tests/wine/shell_temp_folder.h"

namespace tessaro {
namespace {

// A 24-bit bottom-up BMP of the given rows (0x00RRGGBB, top row first).
std::vector<std::uint8_t> MakeBmp(const std::vector<std::vector<std::uint32_t>>& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows[0].size());
  const int stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(stride * height);
  std::vector<std::uint8_t> file(54 + dataSize, 0);
  const auto put32 = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<std::uint32_t>(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  file[26] = 1;
  file[28] = 24;
  put32(34, dataSize);
  for (int y = 0; y < height; ++y) {
    const auto& row = rows[static_cast<std::size_t>(height - 1 - y)];
    for (int x = 0; x < width; ++x) {
      const std::size_t at = 54 + static_cast<std::size_t>(y * stride + x * 3);
      file[at] = static_cast<std::uint8_t>(row[static_cast<std::size_t>(x)]);
      file[at + 1] = static_cast<std::uint8_t>(row[static_cast<std::size_t>(x)] >> 8);
      file[at + 2] = static_cast<std::uint8_t>(row[static_cast<std::size_t>(x)] >> 16);
    }
  }
  return file;
}

// 3 x 2 RGBA: red, green, transparent / blue, white, black at half alpha.
const std::vector<std::uint8_t> kPng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9D, 0x74, 0x66,
    0x1A, 0x00, 0x00, 0x00, 0x15, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0,
    0x1F, 0x0C, 0x21, 0xE0, 0x3F, 0x18, 0x00, 0x19, 0x0D, 0x00, 0x82, 0x18, 0x0A, 0x77, 0x6C, 0x51,
    0x44, 0xB5, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

class BitmapWineTest : public ::testing::Test {
 protected:
  // Writes a file and answers its UTF-8 path.
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    return folder_.Write(name, std::string(bytes.begin(), bytes.end()));
  }

  Win32Ui ui{"Tessaro"};
  std::unique_ptr<Bitmap> bitmap = ui.CreateBitmap();

 private:
  ShellTempFolder folder_;
};

TEST_F(BitmapWineTest, LoadsBmpAndPngFiles) {
  const std::string bmp = Write("back \xC3\xA9.bmp", MakeBmp({{0xFF0000, 0x00FF00}, {0x0000FF, 0x123456}}));
  ASSERT_TRUE(bitmap->LoadFromFile(bmp));
  EXPECT_EQ(bitmap->Width(), 2);
  EXPECT_EQ(bitmap->Height(), 2);
  Canvas& canvas = bitmap->canvas();
  // Canvas pixels are GDI colours (0x00BBGGRR).
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(0xFF, 0, 0));
  EXPECT_EQ(canvas.Pixel(1, 0), RGB(0, 0xFF, 0));
  EXPECT_EQ(canvas.Pixel(0, 1), RGB(0, 0, 0xFF));
  EXPECT_EQ(canvas.Pixel(1, 1), RGB(0x12, 0x34, 0x56));

  ASSERT_TRUE(bitmap->LoadFromFile(Write("pic.png", kPng)));
  EXPECT_EQ(bitmap->Width(), 3);
  EXPECT_EQ(bitmap->Height(), 2);
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(2, 0), RGB(255, 255, 255));  // transparent over white
  EXPECT_EQ(canvas.Pixel(2, 1), RGB(127, 127, 127));  // half black over white
}

TEST_F(BitmapWineTest, BadFilesLeaveItEmpty) {
  ASSERT_TRUE(bitmap->LoadFromFile(Write("ok.bmp", MakeBmp({{0, 0}}))));
  EXPECT_FALSE(bitmap->LoadFromFile(Write("garbage.bmp", {'B', 'M', 1, 2, 3, 4, 5})));
  EXPECT_TRUE(bitmap->Empty());
  EXPECT_FALSE(bitmap->LoadFromFile(Write("empty.png", {})));
  EXPECT_FALSE(bitmap->LoadFromFile("C:\\no\\such\\file.bmp"));
  EXPECT_TRUE(bitmap->Empty());
  // A header claiming 60000 x 60000 pixels is refused, not allocated.
  std::vector<std::uint8_t> huge = MakeBmp({{0}});
  huge[18] = huge[22] = 0x60;
  huge[19] = huge[23] = 0xEA;
  EXPECT_FALSE(bitmap->LoadFromFile(Write("huge.bmp", huge)));
  // Headers claiming 0 x 2 and 1 x 0 pixels: nothing to draw, so not loaded.
  for (const std::size_t sizeField : {std::size_t{18}, std::size_t{22}}) {
    std::vector<std::uint8_t> flat = MakeBmp({{0}, {0}});
    flat[sizeField] = 0;
    ASSERT_TRUE(bitmap->LoadFromFile(Write("ok.bmp", MakeBmp({{0, 0}}))));
    EXPECT_FALSE(bitmap->LoadFromFile(Write("flat.bmp", flat))) << sizeField;
    EXPECT_TRUE(bitmap->Empty()) << sizeField;
  }
  EXPECT_TRUE(ui.LoadBitmapResource("NoSuchBitmap")->Empty());
}

// A glyph made larger for a denser screen keeps its transparent colour (the
// bottom-left pixel) exact, so its blits still leave that colour out.
TEST_F(BitmapWineTest, ResampleKeepsColoursAndTheTransparentColourExact) {
  auto* glyph = static_cast<Win32Bitmap*>(bitmap.get());
  glyph->SetSize(2, 2);
  glyph->canvas().SetPixel(0, 0, 0x0000FF);  // red top-left; the rest white
  int changes = 0;
  glyph->set_on_change([&] { ++changes; });
  glyph->Resample(3, 3);
  EXPECT_EQ(glyph->Width(), 3);
  EXPECT_EQ(glyph->Height(), 3);
  EXPECT_EQ(changes, 1);
  Canvas& canvas = glyph->canvas();
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(1, 1), RGB(255, 255, 255));  // a quarter red: see-through
  EXPECT_EQ(canvas.Pixel(2, 2), RGB(255, 255, 255));
  EXPECT_EQ(glyph->TransparentColor(), RGB(255, 255, 255));
}

TEST_F(BitmapWineTest, CanvasDrawsStretchesAndMeasures) {
  bitmap->SetSize(4, 4);
  int changes = 0;
  bitmap->set_on_change([&] { ++changes; });
  Canvas& canvas = bitmap->canvas();
  EXPECT_EQ(canvas.Pixel(0, 3), RGB(255, 255, 255));  // new bitmaps are white
  auto source = ui.CreateBitmap();
  source->SetSize(2, 2);
  source->canvas().SetPixel(1, 1, 0x0000FF);  // red as 0x00BBGGRR
  canvas.Draw(1, 1, *source);
  EXPECT_EQ(canvas.Pixel(2, 2), RGB(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(1, 1), RGB(255, 255, 255));
  canvas.Frame3D({0, 0, 4, 4}, kColorBtnHighlight, kColorBtnShadow);
  EXPECT_EQ(canvas.Pixel(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(canvas.Pixel(3, 3), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(canvas.Pixel(3, 0), GetSysColor(COLOR_BTNSHADOW));
  auto big = ui.CreateBitmap();
  big->SetSize(16, 16);
  big->canvas().StretchDraw({0, 0, 16, 16}, *source);
  EXPECT_EQ(big->canvas().Pixel(15, 15), RGB(255, 0, 0));
  EXPECT_EQ(big->canvas().Pixel(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(changes, 2);  // Draw and Frame3D; reads and measuring do not count
  Font font;
  font.bold = true;
  canvas.set_font(font);
  EXPECT_EQ(canvas.TextHeight("Desktop"), 13);
  EXPECT_EQ(canvas.TextHeight(""), 13);
  EXPECT_GT(canvas.TextWidth("Desktop"), canvas.TextWidth("Desk"));
  auto empty = ui.CreateBitmap();
  EXPECT_EQ(empty->canvas().TextHeight("A"), 13);
}

// A 16 x 16 glyph with a pattern of its own for seed: a diagonal and a
// coloured square whose place and colour depend on seed.
std::unique_ptr<Bitmap> PatternGlyph(Ui& ui, int seed) {
  std::unique_ptr<Bitmap> glyph = ui.CreateBitmap();
  glyph->SetSize(16, 16);
  for (int i = 0; i < 16; ++i) glyph->canvas().SetPixel(i, (i + seed) % 16, 0x000080);
  const int at = seed % 12;
  glyph->canvas().FillRect({at, 15 - at - 4, at + 4, 15 - at}, static_cast<Color>(0x102030 * (seed + 1) & 0xFFFFFF));
  return glyph;
}

// Every pixel of a canvas area, row by row.
std::vector<Color> Pixels(Canvas& canvas, int width, int height) {
  std::vector<Color> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(canvas.Pixel(x, y));
  }
  return pixels;
}

// Pooled glyphs sit in shared pages at their slots' rows: drawn, stretched,
// read and looked at for their transparent colour, each shows the pixels it
// had in a bitmap of its own.
TEST_F(BitmapWineTest, PooledPicturesDrawTheSamePixelsAsTheirOwnBitmapsDid) {
  constexpr int kGlyphs = 70;  // more than one page holds
  std::vector<std::unique_ptr<Bitmap>> glyphs, own;
  for (int seed = 0; seed < kGlyphs; ++seed) {
    glyphs.push_back(PatternGlyph(ui, seed));
    own.push_back(ui.CreateBitmap());
    own.back()->Share(*glyphs.back());  // a copy: the glyph is not pooled yet
  }
  for (auto& glyph : glyphs) glyph->Pool();
  // Each pixel read makes a device context: the first and last slots of the
  // first page, the first of the second and the last glyph are looked at.
  for (const int seed : {0, 63, 64, kGlyphs - 1}) {
    auto& pooled = static_cast<Win32Bitmap&>(*glyphs[seed]);
    auto& reference = static_cast<Win32Bitmap&>(*own[seed]);
    ASSERT_TRUE(pooled.pooled()) << seed;
    ASSERT_FALSE(reference.pooled()) << seed;
    EXPECT_EQ(Pixels(pooled.canvas(), 16, 16), Pixels(reference.canvas(), 16, 16)) << seed;
    EXPECT_EQ(pooled.TransparentColor(), reference.TransparentColor()) << seed;
    const auto drawn = [&](const Bitmap& source) {
      std::unique_ptr<Bitmap> target = ui.CreateBitmap();
      target->SetSize(40, 20);
      target->canvas().Draw(2, 3, source);
      target->canvas().StretchDraw({20, 0, 40, 20}, source);
      return Pixels(target->canvas(), 40, 20);
    };
    EXPECT_EQ(drawn(pooled), drawn(reference)) << seed;
  }
  EXPECT_NE(static_cast<Win32Bitmap&>(*glyphs[0]).origin().y, static_cast<Win32Bitmap&>(*glyphs[1]).origin().y);
}

TEST_F(BitmapWineTest, EqualPooledPicturesShareASlotUntilOneIsDrawnOn) {
  std::unique_ptr<Bitmap> first = PatternGlyph(ui, 3);
  std::unique_ptr<Bitmap> second = PatternGlyph(ui, 3);
  first->Pool();
  second->Pool();
  auto& a = static_cast<Win32Bitmap&>(*first);
  auto& b = static_cast<Win32Bitmap&>(*second);
  EXPECT_EQ(a.handle(), b.handle());
  EXPECT_EQ(a.origin().y, b.origin().y);
  std::unique_ptr<Bitmap> copy = ui.CreateBitmap();
  copy->Share(*first);
  EXPECT_EQ(static_cast<Win32Bitmap&>(*copy).handle(), a.handle());

  const std::vector<Color> before = Pixels(b.canvas(), 16, 16);
  int changes = 0;
  first->set_on_change([&] { ++changes; });
  first->canvas().SetPixel(5, 5, 0x00FF00);
  EXPECT_FALSE(a.pooled());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(first->canvas().Pixel(5, 5), RGB(0, 255, 0));
  EXPECT_EQ(first->canvas().Pixel(0, 3), before[3 * 16]);  // the rest came along
  EXPECT_EQ(Pixels(b.canvas(), 16, 16), before);
  EXPECT_EQ(Pixels(copy->canvas(), 16, 16), before);
}

}  // namespace
}  // namespace tessaro
