#include <gtest/gtest.h>

#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

TEST(HeadlessCanvasTest, TextMetricsFollowTheFont) {
  HeadlessBitmap bitmap;
  Canvas& canvas = bitmap.canvas();
  EXPECT_EQ(canvas.TextExtent("Desktop"), (Size{42, 13}));  // 8 points
  Font font;
  font.bold = true;
  font.size = 12;
  canvas.set_font(font);
  EXPECT_EQ(canvas.TextExtent("ab"), (Size{18, 18}));
  EXPECT_EQ(canvas.TextExtent("\xC3\xA9"), (Size{9, 18}));  // one character
  font.size = -4;
  canvas.set_font(font);
  EXPECT_EQ(canvas.TextHeight("x"), 2);
}

TEST(HeadlessCanvasTest, StretchDrawAndPixels) {
  HeadlessBitmap source(2, 2, kColorWhite);
  source.canvas().SetPixel(1, 1, 0x00FF00);
  HeadlessBitmap glyph;
  glyph.SetSize(4, 4);
  EXPECT_EQ(glyph.Pixel(0, 3), kColorWhite);
  glyph.canvas().StretchDraw({0, 0, 4, 4}, source);
  EXPECT_EQ(glyph.Pixel(1, 1), kColorWhite);
  EXPECT_EQ(glyph.Pixel(2, 2), 0x00FF00u);
  EXPECT_EQ(glyph.Pixel(3, 3), 0x00FF00u);
  EXPECT_EQ(glyph.Pixel(4, 0), kNoPixel);
  glyph.canvas().DrawIcon(0, 0, HeadlessIcon(2, 2, 0x0000FF));
  EXPECT_EQ(glyph.Pixel(1, 1), 0x0000FFu);
  EXPECT_EQ(glyph.Pixel(2, 1), kColorWhite);
}

TEST(HeadlessBitmapTest, LoadsOnlyKnownPictureFiles) {
  PictureFiles files{{"C:\\back.bmp", {32, 32}}};
  HeadlessBitmap bitmap(&files);
  int changes = 0;
  bitmap.set_on_change([&] { ++changes; });
  EXPECT_TRUE(bitmap.LoadFromFile("C:\\back.bmp"));
  EXPECT_EQ(bitmap.Width(), 32);
  EXPECT_FALSE(bitmap.LoadFromFile("C:\\missing.bmp"));
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(changes, 2);
}

TEST(HeadlessUiTest, ResourcesAndProcessMessages) {
  HeadlessUi ui;
  ui.resources["Folder1"] = {13, 13};
  EXPECT_EQ(ui.LoadBitmapResource("Folder1")->Width(), 13);
  EXPECT_TRUE(ui.LoadBitmapResource("Nope")->Empty());
  int pumped = 0;
  ui.application_.on_process_messages = [&] { ++pumped; };
  ui.application().ProcessMessages();
  EXPECT_EQ(pumped, 1);
  EXPECT_EQ(ui.application_.process_messages_calls, 1);
}

}  // namespace
}  // namespace tessaro
