// The panel's background: the tiled picture, the colour, the 3D frame.

#include <gtest/gtest.h>

#include "tests/doubles/panel_fixture.h"
#include "tests/doubles/panel_paint_recorder.h"

namespace tessaro {
namespace {

using Kind = CanvasOp::Kind;

struct PanelPaintTest : testing::Test {
  // Starts the panel with a background picture file of that size (none for
  // a missing file) and paints it expanded.
  void StartWithPicture(std::optional<Size> size) {
    f.tree.SetText("Appearance", "NoneBckgrnd", "0");
    f.tree.SetText("Appearance", "BackBMPName", "C:\\back.bmp");
    f.tree.SetText("Appearance", "BackgroundColor", "255");
    if (size) f.ui.picture_files["C:\\back.bmp"] = *size;
    f.Start();
    f.form().RaiseMouseUp(MouseButton::Left, 0, 5, 5);
    surface = &HeadlessUi::PeerOf(f.form()).surface;
  }
  std::vector<CanvasOp> Ops(Kind kind) const {
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : surface->ops) {
      if (op.kind == kind) found.push_back(op);
    }
    return found;
  }

  PanelFixture f;
  HeadlessCanvas* surface = nullptr;
};

TEST_F(PanelPaintTest, TilesThePictureAtItsOwnSizeFromTheTopLeft) {
  StartWithPicture(Size{32, 32});
  ASSERT_EQ(f.form().width(), 1024);
  ASSERT_EQ(f.form().height(), 38);
  const auto draws = Ops(Kind::Draw);
  ASSERT_EQ(draws.size(), 64u);  // 32 across, two rows
  EXPECT_EQ(draws[0].rect, (Rect{0, 0, 32, 32}));
  EXPECT_EQ(draws[31].rect, (Rect{992, 0, 1024, 32}));
  EXPECT_EQ(draws[32].rect, (Rect{0, 32, 32, 64}));  // the second row is cut by the edge
  EXPECT_TRUE(Ops(Kind::StretchDraw).empty());
  EXPECT_EQ(draws[0].source, f.panel->BackgroundPicture());
  EXPECT_FALSE(f.panel->settings().NoneBckgrnd);
}

TEST_F(PanelPaintTest, DrawsTheFrameOverThePictureWhen3DBorder) {
  f.tree.SetText("Appearance", "3DBorder", "1");
  StartWithPicture(Size{100, 50});
  const auto frames = Ops(Kind::Frame3D);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].rect, (Rect{0, 0, 1024, 38}));
  EXPECT_EQ(frames[0].color, kColorBtnHighlight);
  EXPECT_EQ(frames[0].color2, kColorBtnShadow);
  EXPECT_EQ(surface->ops.back().kind, Kind::Frame3D);
}

TEST_F(PanelPaintTest, NoFrameWithout3DBorder) {
  f.tree.SetText("Appearance", "3DBorder", "0");
  StartWithPicture(Size{100, 50});
  EXPECT_EQ(Ops(Kind::Draw).size(), 11u);
  EXPECT_TRUE(Ops(Kind::Frame3D).empty());
}

// A file that exists but does not decode, or decodes to no pixels, is not
// tiled: the panel keeps its buttons and takes the colour for this run.
TEST_F(PanelPaintTest, APictureThatDoesNotDecodeGivesTheBackgroundColour) {
  for (const Size size : {Size{0, 0}, Size{0, 16}, Size{16, 0}}) {
    PanelFixture fresh;
    fresh.ui.picture_files["C:\\back.bmp"] = size;
    fresh.tree.SetText("Appearance", "NoneBckgrnd", "0");
    fresh.tree.SetText("Appearance", "BackBMPName", "C:\\back.bmp");
    fresh.tree.SetText("Appearance", "BackgroundColor", "255");
    fresh.Start();
    fresh.form().RaiseMouseUp(MouseButton::Left, 0, 5, 5);
    const HeadlessCanvas& painted = HeadlessUi::PeerOf(fresh.form()).surface;
    int draws = 0;
    for (const CanvasOp& op : painted.ops) draws += op.kind == Kind::Draw;
    EXPECT_EQ(draws, 0) << size.width << "x" << size.height;
    EXPECT_TRUE(fresh.panel->settings().NoneBckgrnd) << size.width << "x" << size.height;
    EXPECT_EQ(painted.PixelAt(500, 20), 255u) << size.width << "x" << size.height;
    EXPECT_EQ(fresh.strips->calls.back(), "RestoreActiveGroup");  // built to the end
  }
}

TEST_F(PanelPaintTest, AMissingPictureFileGivesTheBackgroundColourForThisRunOnly) {
  StartWithPicture(std::nullopt);
  EXPECT_TRUE(f.panel->settings().NoneBckgrnd);
  EXPECT_EQ(f.form().color(), 255u);
  EXPECT_EQ(surface->PixelAt(500, 20), 255u);
  EXPECT_TRUE(Ops(Kind::Draw).empty());
  ASSERT_EQ(Ops(Kind::Frame3D).size(), 1u);
  f.form().Close();
  EXPECT_EQ(f.tree.Text("Appearance", "NoneBckgrnd"), "0");
}

TEST_F(PanelPaintTest, AnEmptyPictureNameGivesTheBackgroundColour) {
  f.tree.SetText("Appearance", "NoneBckgrnd", "0");
  f.tree.SetText("Appearance", "BackBMPName", "");
  f.ui.picture_files[""] = Size{32, 32};  // would load if it were asked for
  f.Start();
  EXPECT_TRUE(f.panel->settings().NoneBckgrnd);
  EXPECT_TRUE(f.panel->BackgroundPicture()->Empty());
}

TEST_F(PanelPaintTest, NoneBckgrndPaintsTheColour) {
  f.tree.SetText("Appearance", "NoneBckgrnd", "1");
  f.tree.SetText("Appearance", "BackgroundColor", "65280");
  f.ui.picture_files["C:\\back.bmp"] = Size{32, 32};
  f.tree.SetText("Appearance", "BackBMPName", "C:\\back.bmp");
  f.Start();
  f.form().Repaint();
  const HeadlessCanvas& painted = HeadlessUi::PeerOf(f.form()).surface;
  EXPECT_EQ(painted.PixelAt(5, 5), 65280u);
  EXPECT_TRUE(f.panel->BackgroundPicture()->Empty());  // never loaded
}

TEST_F(PanelPaintTest, NothingIsTiledWhileSliding) {
  f.ui.picture_files["C:\\back.bmp"] = Size{32, 32};
  f.tree.SetText("Appearance", "NoneBckgrnd", "0");
  f.tree.SetText("Appearance", "BackBMPName", "C:\\back.bmp");
  f.Start();
  auto recorder = std::make_unique<PanelPaintRecorder>(f.form());
  PanelPaintRecorder& window = *recorder;
  f.form().AttachFormPeer(std::move(recorder));
  f.panel->Slide(true);
  // Eleven steps, each painted at once without the picture; then one paint
  // of the whole picture at rest.
  EXPECT_EQ(window.widths.size(), 11u);
  EXPECT_EQ(window.repaints, 12);
  EXPECT_EQ(window.Count(Kind::Draw), 64);
}

}  // namespace
}  // namespace tessaro
