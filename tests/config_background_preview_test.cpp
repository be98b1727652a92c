#include <gtest/gtest.h>

#include "config/background_preview.h"
#include "tests/doubles/ui_bitmap.h"

namespace tessaro {
namespace {

constexpr Size kArea{186, 56};

struct PreviewWorld {
  PictureFiles files;
  HeadlessBitmap picture{&files};
  HeadlessBitmap image;
  PanelSettings settings;
  std::vector<CanvasOp>& ops() { return image.headless_canvas().ops; }
};

TEST(BackgroundPreview, NoneFillsWithTheColourWithoutFrame) {
  PreviewWorld w;
  w.settings.NoneBckgrnd = true;
  w.settings.BackgroundColor = 0x336699;
  w.settings.Border3D = true;
  DrawBackgroundPreview(w.settings, w.picture, w.image, kArea);
  ASSERT_EQ(w.ops().size(), 1u);
  EXPECT_EQ(w.ops()[0].kind, CanvasOp::Kind::FillRect);
  EXPECT_EQ(w.ops()[0].rect, (Rect{0, 0, 186, 56}));
  EXPECT_EQ(w.image.Pixel(185, 55), 0x336699u);
}

// A 50 x 30 picture: rows from the top left until the area is covered.
TEST(BackgroundPreview, TilesFromTheTopLeftThenFrames) {
  PreviewWorld w;
  w.files["C:\\tile.bmp"] = {50, 30};
  w.settings.BackBMPName = "C:\\tile.bmp";
  w.settings.Border3D = true;
  DrawBackgroundPreview(w.settings, w.picture, w.image, kArea);
  std::vector<Rect> draws;
  for (const CanvasOp& op : w.ops()) {
    if (op.kind == CanvasOp::Kind::Draw) draws.push_back(op.rect);
  }
  const std::vector<Rect> expected{{0, 0, 50, 30},     {50, 0, 100, 30},  {100, 0, 150, 30},
                                   {150, 0, 200, 30},  {0, 30, 50, 60},   {50, 30, 100, 60},
                                   {100, 30, 150, 60}, {150, 30, 200, 60}};
  EXPECT_EQ(draws, expected);
  ASSERT_FALSE(w.ops().empty());
  const CanvasOp& frame = w.ops().back();
  EXPECT_EQ(frame.kind, CanvasOp::Kind::Frame3D);
  EXPECT_EQ(frame.rect, (Rect{0, 0, 186, 56}));
  EXPECT_EQ(frame.color, kColorBtnHighlight);
  EXPECT_EQ(frame.color2, kColorBtnShadow);
  EXPECT_FALSE(w.settings.NoneBckgrnd);
}

TEST(BackgroundPreview, NoFrameWithoutBorder) {
  PreviewWorld w;
  w.files["C:\\tile.bmp"] = {200, 100};
  w.settings.BackBMPName = "C:\\tile.bmp";
  w.settings.Border3D = false;
  DrawBackgroundPreview(w.settings, w.picture, w.image, kArea);
  for (const CanvasOp& op : w.ops()) EXPECT_NE(op.kind, CanvasOp::Kind::Frame3D);
}

TEST(BackgroundPreview, PictureThatDoesNotLoadSwitchesToNone) {
  PreviewWorld w;
  w.image.SetSize(186, 56);
  w.settings.BackBMPName = "C:\\missing.bmp";
  DrawBackgroundPreview(w.settings, w.picture, w.image, kArea);
  EXPECT_TRUE(w.settings.NoneBckgrnd);
  EXPECT_TRUE(w.image.Empty());
}

// A picture without width is not tiled (the steps would never advance).
TEST(BackgroundPreview, ZeroSizedPictureIsNotTiled) {
  PreviewWorld w;
  w.files["C:\\flat.bmp"] = {0, 40};
  w.settings.BackBMPName = "C:\\flat.bmp";
  w.settings.Border3D = false;
  DrawBackgroundPreview(w.settings, w.picture, w.image, kArea);
  for (const CanvasOp& op : w.ops()) EXPECT_NE(op.kind, CanvasOp::Kind::Draw);
}

}  // namespace
}  // namespace tessaro
