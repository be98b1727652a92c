// Fast-link buttons: places, rows, panel growth and pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/strips/flat_but_list.h"
#include "tests/doubles/strips_world.h"

namespace tessaro {
namespace {

class LinksTest : public ::testing::Test {
 protected:
  std::vector<TFlatBut*> Add(int n) {
    std::vector<TFlatBut*> nodes;
    for (int i = 0; i < n; ++i) nodes.push_back(links.AddLink("L" + std::to_string(i), "P"));
    return nodes;
  }

  StripsWorld world;
  TFlatButList links{world.env};
};

TEST_F(LinksTest, DefaultsGiveEighteenPixelButtonsTwentyOneApartFromTop17) {
  const std::vector<TFlatBut*> nodes = Add(3);
  for (int i = 0; i < 3; ++i) {
    const FlatButton& button = *nodes[i]->Button;
    EXPECT_EQ(button.left(), 10 + 21 * i);
    EXPECT_EQ(button.top(), 17);
    EXPECT_EQ(button.width(), 18);
    EXPECT_EQ(button.height(), 18);
    EXPECT_EQ(button.hint(), "P");
    EXPECT_TRUE(button.show_hint());
    EXPECT_TRUE(button.flat());
    EXPECT_TRUE(button.caption().empty());
  }
}

TEST_F(LinksTest, RowBreaksWhenTheLeftEdgeWouldPassFullWidthMinus20) {
  world.metrics.LinkAreaLeft = 174;
  world.metrics.FullWidth = 299;  // lefts 174, 195, ..., 279 = 299 - 20 stays; 300 breaks
  const std::vector<TFlatBut*> nodes = Add(7);
  EXPECT_EQ(nodes[5]->Button->left(), 279);
  EXPECT_EQ(nodes[5]->Button->top(), 17);
  EXPECT_EQ(nodes[6]->Button->left(), 174);
  EXPECT_EQ(nodes[6]->Button->top(), 37);
}

// On a 144-DPI screen the panel hands the strips scaled metrics (a 24-pixel
// icon, links from 15, a 23-pixel folder row); the gaps scale with them.
TEST_F(LinksTest, At144DpiTheButtonsAndGapsAreScaled) {
  world.metrics.Scale = DpiScale(144);
  world.metrics.sbIconSize = 24;
  world.metrics.LinkAreaLeft = 15;
  world.metrics.MenuButHeight = 23;
  world.metrics.FullWidth = 100;  // lefts 15 and 47 stay; 79 passes 100 - 30
  const std::vector<TFlatBut*> nodes = Add(3);
  const Rect expected[] = {{15, 26, 42, 53}, {47, 26, 74, 53}, {15, 56, 42, 83}};
  for (int i = 0; i < 3; ++i) {
    const FlatButton& button = *nodes[i]->Button;
    EXPECT_EQ((Rect{button.left(), button.top(), button.left() + button.width(), button.top() + button.height()}),
              expected[i])
        << i;
  }
  EXPECT_EQ(world.metrics.PanelHeight, 86);
  // A panel can grow to 255 pixels scaled.
  world.metrics.FullWidth = 40;
  Add(20);
  EXPECT_EQ(world.metrics.PanelHeight, 383);
}

TEST_F(LinksTest, EmptyNameCreatesNothing) {
  EXPECT_EQ(links.AddLink("", "P"), nullptr);
  EXPECT_EQ(links.Count, 0);
  EXPECT_FALSE(world.env.LinkCreationBusy);
}

TEST_F(LinksTest, LongNamesAndPathsAreCutTo255Characters) {
  TFlatBut* node = links.AddLink(std::string(300, 'n'), std::string(300, 'p'));
  EXPECT_EQ(node->Name.size(), 255u);
  EXPECT_EQ(node->Path.size(), 255u);
  EXPECT_EQ(node->Button->hint().size(), 255u);
}

TEST_F(LinksTest, SecondRowGrowsABottomPanelUpwardKeepingItsLowerEdge) {
  world.metrics.FullWidth = 60;  // two links per row
  Add(2);
  EXPECT_EQ(world.metrics.PanelHeight, 38);
  EXPECT_EQ(world.host.form->top(), 700);
  Add(1);  // bottom 37 + 18 = 55
  EXPECT_EQ(world.metrics.PanelHeight, 57);
  EXPECT_EQ(world.host.form->height(), 57);
  EXPECT_EQ(world.host.form->top(), 681);
  EXPECT_EQ(world.host.form->top() + world.host.form->height(), 738);
}

TEST_F(LinksTest, TopPanelGrowsDownward) {
  world.metrics.PanelTop = true;
  world.host.form->set_top(0);
  world.metrics.FullWidth = 60;
  Add(3);
  EXPECT_EQ(world.metrics.PanelHeight, 57);
  EXPECT_EQ(world.host.form->top(), 0);
  EXPECT_EQ(world.host.form->height(), 57);
}

TEST_F(LinksTest, PanelStopsGrowingAt255WithoutLosingLinks) {
  world.metrics.FullWidth = 40;                  // one link per row, rows 20 apart
  const std::vector<TFlatBut*> nodes = Add(14);  // the last row ends at 17 + 13 * 20 + 18 = 295
  EXPECT_EQ(world.metrics.PanelHeight, 255);
  EXPECT_EQ(world.host.form->height(), 255);
  EXPECT_EQ(world.host.form->top() + world.host.form->height(), 738);
  EXPECT_EQ(links.Count, 14);
  EXPECT_EQ(nodes[13]->Button->top(), 277);
}

TEST_F(LinksTest, LayoutLinksReflowsWithTheCurrentMetrics) {
  const std::vector<TFlatBut*> nodes = Add(4);
  world.metrics.LinkAreaLeft = 100;
  world.metrics.FullWidth = 163;  // 100, 121, 142 fit; 163 > 143 breaks
  world.metrics.MenuButHeight = 20;
  links.LayoutLinks();
  const int expected[4][2] = {{100, 22}, {121, 22}, {142, 22}, {100, 42}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(nodes[i]->Button->left(), expected[i][0]) << i;
    EXPECT_EQ(nodes[i]->Button->top(), expected[i][1]) << i;
  }
  EXPECT_EQ(world.metrics.PanelHeight, 62);
}

// The glyph's drawing log, as the headless bitmap records it.
const std::vector<CanvasOp>& Ops(TFlatBut& node) {
  return dynamic_cast<HeadlessBitmap&>(node.Button->glyph()).headless_canvas().ops;
}

TEST_F(LinksTest, FolderLinkShowsFolder1StretchedOverTheGlyph) {
  world.files.folders.insert("C:\\Data");
  TFlatBut& node = *links.AddLink("Data", "C:\\Data");
  const Bitmap& glyph = node.Button->glyph();
  EXPECT_EQ(glyph.Width(), 16);
  EXPECT_EQ(glyph.Height(), 16);
  const std::vector<CanvasOp>& ops = Ops(node);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, CanvasOp::Kind::StretchDraw);
  EXPECT_EQ(ops[0].rect, (Rect{0, 0, 16, 16}));
  EXPECT_EQ(ops[0].source, world.folder1.get());
  EXPECT_EQ(ops[1].kind, CanvasOp::Kind::SetPixel);
  EXPECT_EQ(ops[1].rect, (Rect{0, 15, 1, 16}));
  EXPECT_EQ(ops[1].color, kColorWhite);
  EXPECT_TRUE(world.platform.log.empty());  // no icon asked for a folder
}

TEST_F(LinksTest, FileLinkShowsItsIconDrawnAtItsSizeThenStretched) {
  world.metrics.sbIconSize = 24;
  world.platform.iconSize = 8;
  TFlatBut& node = *links.AddLink("Editor", "C:\\editor.exe");
  EXPECT_EQ(world.platform.log, (std::vector<std::string>{"icon C:\\editor.exe 0"}));
  EXPECT_EQ(node.Button->width(), 26);
  const std::vector<CanvasOp>& ops = Ops(node);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, CanvasOp::Kind::StretchDraw);
  EXPECT_EQ(ops[0].rect, (Rect{0, 0, 24, 24}));
  auto& glyph = dynamic_cast<HeadlessBitmap&>(node.Button->glyph());
  // The 8-pixel icon covers the whole 24-pixel glyph.
  for (const Point p : {Point{1, 23}, Point{23, 0}, Point{20, 20}}) {
    EXPECT_EQ(glyph.Pixel(p.x, p.y), kColorBlack) << p.x << "," << p.y;
  }
  EXPECT_EQ(glyph.Pixel(0, 23), kColorWhite);  // the transparent colour
}

TEST_F(LinksTest, MissingTargetLeavesTheButtonBlank) {
  TFlatBut& node = *links.AddLink("Gone", "C:\\gone.exe");
  const std::vector<CanvasOp>& ops = Ops(node);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, CanvasOp::Kind::SetPixel);
  auto& glyph = dynamic_cast<HeadlessBitmap&>(node.Button->glyph());
  EXPECT_EQ(glyph.Pixel(8, 8), kColorWhite);
}

}  // namespace
}  // namespace tessaro
