#include <gtest/gtest.h>

#include <vector>

#include "config/about/gradient_fill.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

TEST(AboutMulDiv, RoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, result;
  };
  const Case cases[] = {
      {1, 245, 254, 1},     {2, 245, 254, 2},       {127, 245, 254, 123}, {253, 245, 254, 244},
      {254, 245, 254, 245}, {1, 1, 2, 1},           {3, 1, 2, 2},         {-1, 1, 2, -1},
      {1, -3, 2, -2},       {5, -255, 15, -85},     {7, 10, 0, -1},       {2147483647, 2, 2, 2147483647},
      {1, 255, 253, 1},     {126, -255, 253, -127},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MulDivRounded(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
  }
}

TEST(AboutGradientBands, OneBandIsTheStartColour) {
  EXPECT_EQ(GradientBands(0x112233, 0xAABBCC, TFillDirection::fdTopToBottom, 1, 50, 40),
            (std::vector<GradientBand>{{{0, 0, 50, 40}, 0x112233}}));
  EXPECT_EQ(GradientBands(0x112233, 0xAABBCC, TFillDirection::fdBottomToTop, 1, 50, 40),
            (std::vector<GradientBand>{{{0, 0, 50, 40}, 0xAABBCC}}));
}

TEST(AboutGradientBands, TwoBandsAreTheTwoColoursInHalves) {
  struct Case {
    TFillDirection direction;
    std::vector<GradientBand> bands;
  };
  const Case cases[] = {
      {TFillDirection::fdTopToBottom, {{{0, 0, 50, 21}, 0xFFFFFF}, {{0, 21, 50, 41}, 0xFF0000}}},
      {TFillDirection::fdBottomToTop, {{{0, 0, 50, 21}, 0xFF0000}, {{0, 21, 50, 41}, 0xFFFFFF}}},
      {TFillDirection::fdLeftToRight, {{{0, 0, 25, 41}, 0xFFFFFF}, {{25, 0, 50, 41}, 0xFF0000}}},
      {TFillDirection::fdRightToLeft, {{{0, 0, 25, 41}, 0xFF0000}, {{25, 0, 50, 41}, 0xFFFFFF}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GradientBands(0xFFFFFF, 0xFF0000, c.direction, 2, 50, 41), c.bands)
        << static_cast<int>(c.direction);
  }
}

TEST(AboutGradientBands, ManyBandsOnFewRowsFollowMulDiv) {
  const std::vector<GradientBand> bands =
      GradientBands(0xFFFFFF, 0xFF0000, TFillDirection::fdTopToBottom, 254, 336, 245);
  ASSERT_EQ(bands.size(), 254u);
  int empty = 0;
  for (int i = 0; i < 254; ++i) {
    const GradientBand& band = bands[static_cast<std::size_t>(i)];
    EXPECT_EQ(band.rect.top, MulDivRounded(i, 245, 254));
    EXPECT_EQ(band.rect.bottom, MulDivRounded(i + 1, 245, 254));
    EXPECT_GE(band.rect.height(), 0);
    EXPECT_LE(band.rect.height(), 1);
    if (band.rect.height() == 0) ++empty;
    // White to blue: blue stays 255, red and green fall together.
    const int fade = 255 - MulDivRounded(i, 255, 253);
    EXPECT_EQ(band.color, static_cast<Color>(fade | fade << 8 | 0xFF0000)) << i;
  }
  EXPECT_EQ(empty, 9) << "254 bands on 245 rows leave 9 bands without a row";
  EXPECT_EQ(bands.front().color, 0xFFFFFFu);
  EXPECT_EQ(bands.back().color, 0xFF0000u);
  EXPECT_EQ(bands.back().rect.bottom, 245);
}

TEST(AboutGradientBands, ChannelsMoveEachTheirOwnWay) {
  const std::vector<GradientBand> bands =
      GradientBands(0x00FF10, 0x80109F, TFillDirection::fdLeftToRight, 4, 8, 3);
  ASSERT_EQ(bands.size(), 4u);
  // red 0x10 -> 0x9F, green 0xFF -> 0x10, blue 0x00 -> 0x80 in thirds.
  EXPECT_EQ(bands[1].color, static_cast<Color>(0x40 | 0xAF << 8 | 0x2B << 16));
  EXPECT_EQ(bands[2].color, static_cast<Color>(0x6F | 0x60 << 8 | 0x55 << 16));
  EXPECT_EQ(bands[3].rect, (Rect{6, 0, 8, 3}));
}

class GradientFillTest : public ::testing::Test {
 protected:
  HeadlessUi ui_;
  TGradientFill fill_{ui_.screen()};
};

TEST_F(GradientFillTest, ANewControlIsBlueToBlackIn16BandsOn105Pixels) {
  EXPECT_EQ(fill_.BeginColor(), 0xFF0000u);
  EXPECT_EQ(fill_.EndColor(), 0u);
  EXPECT_EQ(fill_.FillDirection(), TFillDirection::fdTopToBottom);
  EXPECT_EQ(fill_.NumberOfColors(), 16);
  EXPECT_EQ(fill_.Bounds(), (Rect{0, 0, 105, 105}));
}

TEST_F(GradientFillTest, NumberOfColorsStaysWithin1And255) {
  fill_.SetNumberOfColors(0);
  EXPECT_EQ(fill_.NumberOfColors(), 1);
  fill_.SetNumberOfColors(300);
  EXPECT_EQ(fill_.NumberOfColors(), 255);
}

TEST_F(GradientFillTest, ChangesAskForAPaint) {
  int invalidations = 0;
  fill_.set_on_invalidate([&] { ++invalidations; });
  fill_.SetBeginColor(kColorWhite);
  fill_.SetEndColor(kColorBlack);
  fill_.SetNumberOfColors(3);
  fill_.SetFillDirection(TFillDirection::fdLeftToRight);
  EXPECT_EQ(invalidations, 4);
  fill_.SetFillDirection(TFillDirection::fdLeftToRight);
  EXPECT_EQ(invalidations, 4) << "the same direction changes nothing";
}

TEST_F(GradientFillTest, PaintsItsBandsAtItsPlaceWithSystemColoursResolved) {
  ui_.screen_.system_colors[kColorBtnFace] = 0x404040;
  fill_.SetBounds({10, 20, 14, 26});
  fill_.SetBeginColor(kColorBtnFace);
  fill_.SetEndColor(0x000000);
  fill_.SetNumberOfColors(2);
  HeadlessCanvas canvas;
  canvas.Resize(30, 30);
  fill_.PaintGradient(canvas);
  EXPECT_EQ(canvas.PixelAt(10, 20), 0x404040u);
  EXPECT_EQ(canvas.PixelAt(13, 22), 0x404040u);
  EXPECT_EQ(canvas.PixelAt(13, 23), 0x000000u);
  EXPECT_EQ(canvas.PixelAt(10, 25), 0x000000u);
  EXPECT_EQ(canvas.PixelAt(14, 25), kColorWhite) << "nothing outside its bounds";
  EXPECT_EQ(canvas.PixelAt(10, 26), kColorWhite);
  EXPECT_EQ(canvas.PixelAt(9, 20), kColorWhite);
}

}  // namespace
}  // namespace tessaro
