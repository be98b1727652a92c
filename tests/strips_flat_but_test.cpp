// The base strip: chain, delete with shifting, visibility, mouse-up dispatch,
// the base context menu and fonts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/error.h"
#include "panel/strips/flat_but_list.h"
#include "tests/doubles/strips_world.h"

namespace tessaro {
namespace {

// A node without context menu, as the folder strip's shell-folder buttons are.
class MenulessBut : public TFlatBut {
 public:
  bool OffersContextMenu() const override { return false; }
};

class TestStrip : public TFlatButList {
 public:
  using TFlatButList::TFlatButList;
  TFlatBut& AddMenuless(const std::string& path) {
    TFlatBut& node = Append(std::make_unique<MenulessBut>());
    node.Path = path;
    CreateButton(node, path);
    return node;
  }
};

class StripTest : public ::testing::Test {
 protected:
  // Adds links named L1.. with paths P1.., their entries in the lists first.
  void AddLinks(int n) {
    for (int i = 1; i <= n; ++i) {
      strip.Names.push_back("L" + std::to_string(i));
      strip.Paths.push_back("P" + std::to_string(i));
      ASSERT_NE(strip.AddLink(strip.Names.back(), strip.Paths.back()), nullptr);
    }
  }

  std::vector<TFlatBut*> Nodes() const {
    std::vector<TFlatBut*> nodes;
    for (TFlatBut* node = strip.First(); node; node = node->Next()) nodes.push_back(node);
    return nodes;
  }

  StripsWorld world;
  TestStrip strip{world.env};
};

TEST_F(StripTest, ChainRunsInCreationOrderWithIndexEqualToTag) {
  AddLinks(3);
  const std::vector<TFlatBut*> nodes = Nodes();
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(strip.Last(), nodes[2]);
  EXPECT_EQ(nodes[0]->Prev, nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(nodes[i]->Index, i);
    EXPECT_EQ(nodes[i]->Button->tag(), i);
    if (i > 0) {
      EXPECT_EQ(nodes[i]->Prev, nodes[i - 1]);
    }
  }
  EXPECT_EQ(strip.Count, 3);
  EXPECT_EQ(world.host.form->buttons().size(), 3u);
}

TEST_F(StripTest, ClearDestroysEveryButtonAndEmptiesTheLists) {
  AddLinks(3);
  strip.Clear();
  EXPECT_EQ(strip.First(), nullptr);
  EXPECT_EQ(strip.Last(), nullptr);
  EXPECT_TRUE(strip.Names.empty());
  EXPECT_TRUE(strip.Paths.empty());
  EXPECT_EQ(strip.Count, 0);
  EXPECT_TRUE(world.host.form->buttons().empty());
  AddLinks(1);  // the strip is usable again, numbering from 0
  EXPECT_EQ(strip.First()->Index, 0);
}

TEST_F(StripTest, DeletingTheFirstOfFourShiftsFollowersAcrossARowBreak) {
  world.metrics.FullWidth = 70;  // two links per row: lefts 10 and 31
  AddLinks(4);
  const std::vector<TFlatBut*> before = Nodes();
  ASSERT_EQ(before[2]->Button->left(), 10);
  ASSERT_EQ(before[2]->Button->top(), 37);

  strip.DeleteButton(0, 0);

  const std::vector<TFlatBut*> after = Nodes();
  ASSERT_EQ(after.size(), 3u);
  const int expected[3][2] = {{10, 17}, {31, 17}, {10, 37}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(after[i], before[i + 1]);
    EXPECT_EQ(after[i]->Index, i);
    EXPECT_EQ(after[i]->Button->tag(), i);
    EXPECT_EQ(after[i]->Button->left(), expected[i][0]) << i;
    EXPECT_EQ(after[i]->Button->top(), expected[i][1]) << i;
    EXPECT_EQ(after[i]->Button->width(), 18);
  }
  EXPECT_EQ(after[0]->Prev, nullptr);
  EXPECT_EQ(strip.Count, 3);
  EXPECT_EQ(strip.Names, (std::vector<std::string>{"L2", "L3", "L4"}));
  EXPECT_EQ(strip.Paths, (std::vector<std::string>{"P2", "P3", "P4"}));
  EXPECT_EQ(world.host.form->buttons().size(), 3u);
}

TEST_F(StripTest, DeletingAmongUnequalWidthsKeepsEachFollowersWidth) {
  AddLinks(4);
  const int widths[4] = {30, 50, 20, 40};
  int left = 10;
  for (TFlatBut* node : Nodes()) {
    node->Button->SetBounds(left, 1, widths[node->Index], 15);
    left += widths[node->Index] + 3;
  }
  strip.DeleteButton(1, 1);
  const std::vector<TFlatBut*> after = Nodes();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0]->Button->left(), 10);
  EXPECT_EQ(after[1]->Button->left(), 43);  // the deleted button's left
  EXPECT_EQ(after[1]->Button->width(), 20);
  EXPECT_EQ(after[2]->Button->left(), 96);  // the third button's old left
  EXPECT_EQ(after[2]->Button->width(), 40);
}

TEST_F(StripTest, DeletingTheLastKeepsTheChainEnds) {
  AddLinks(3);
  TFlatBut* second = Nodes()[1];
  strip.DeleteButton(2, 2);
  EXPECT_EQ(strip.Last(), second);
  EXPECT_EQ(second->Next(), nullptr);
  strip.DeleteButton(0, 0);
  strip.DeleteButton(0, 0);
  EXPECT_EQ(strip.First(), nullptr);
  EXPECT_EQ(strip.Last(), nullptr);
  EXPECT_EQ(strip.Count, 0);
}

TEST_F(StripTest, DeleteRejectsBadIndexesBeforeTouchingAnything) {
  AddLinks(2);
  EXPECT_THROW(strip.DeleteButton(2, 0), TessaroError);
  EXPECT_THROW(strip.DeleteButton(-1, 0), TessaroError);
  strip.DeleteButton(0, -1);  // a negative button index does nothing
  EXPECT_EQ(Nodes().size(), 2u);
  EXPECT_EQ(strip.Names.size(), 2u);
  EXPECT_EQ(strip.Count, 2);
}

TEST_F(StripTest, ShowButtonsHidesExistingAndLaterButtons) {
  strip.ShowButtons(true);
  AddLinks(2);
  strip.ShowButtons(false);
  AddLinks(1);
  for (TFlatBut* node : Nodes()) EXPECT_FALSE(node->Button->visible()) << node->Index;
  strip.ShowButtons(true);
  for (TFlatBut* node : Nodes()) EXPECT_TRUE(node->Button->visible()) << node->Index;
}

TEST_F(StripTest, LeftReleaseLaunchesTheLinkEvenOutsideTheButton) {
  AddLinks(2);
  FlatButton& button = *Nodes()[1]->Button;
  button.MouseDown(MouseButton::Left, 0, 3, 3);
  button.MouseUp(MouseButton::Left, 0, -40, 60);
  ASSERT_EQ(world.platform.opens.size(), 1u);
  EXPECT_EQ(world.platform.opens[0].verb, "open");
  EXPECT_EQ(world.platform.opens[0].file, "P2");
  EXPECT_EQ(world.platform.opens[0].owner, 77u);
  EXPECT_EQ(world.host.log, (std::vector<std::string>{"show"}));
  EXPECT_TRUE(world.ui.dialogs_.boxes.empty());
}

TEST_F(StripTest, FailedLaunchAddsTheLinksNameToTheShellsReason) {
  AddLinks(1);
  world.platform.openResult = 2;  // file not found
  Nodes()[0]->Button->RaiseMouseUp(MouseButton::Left, 0, 1, 1);
  ASSERT_EQ(world.ui.dialogs_.boxes.size(), 2u);
  EXPECT_EQ(world.ui.dialogs_.boxes[1].text, "Cannot open L1");
  EXPECT_EQ(world.host.log, (std::vector<std::string>{"show"}));
}

TEST_F(StripTest, RightAndMiddleReleaseOpenTheSameMenuWhereReleased) {
  AddLinks(2);
  world.ui.screen_.cursor = {500, 710};
  TFlatBut& node = *Nodes()[1];
  const FlatButton& button = *node.Button;
  for (MouseButton mouse : {MouseButton::Right, MouseButton::Middle}) {
    node.Button->RaiseMouseUp(mouse, 0, 4, 5);
  }
  ASSERT_EQ(world.ui.popups.size(), 2u);
  EXPECT_EQ(world.ui.popups[0].menu, node.ContextMenu.get());
  EXPECT_EQ(world.ui.popups[1].menu, world.ui.popups[0].menu);
  const Point expected{0 + button.left() + 4, 700 + button.top() + 5};
  EXPECT_EQ(world.ui.popups[1].point, expected);
  EXPECT_EQ(world.metrics.ContextMenuPoint, (Point{500, 710}));
  EXPECT_TRUE(world.platform.opens.empty());
}

TEST_F(StripTest, BaseContextMenuShowsPathDeleteAndProperties) {
  AddLinks(2);
  TFlatBut& node = *Nodes()[1];
  ASSERT_TRUE(strip.BuildContextMenu(node));
  const MenuItem& menu = *node.ContextMenu;
  ASSERT_EQ(menu.count(), 4u);
  EXPECT_EQ(menu.item(0).caption(), "P2");
  EXPECT_EQ(menu.item(0).hint(), "P2");
  EXPECT_FALSE(menu.item(0).has_on_click());
  EXPECT_TRUE(menu.item(1).IsSeparator());
  EXPECT_EQ(menu.item(2).caption(), "Del \"P2\"");
  EXPECT_EQ(menu.item(3).caption(), "Props");
  for (std::size_t i : {2u, 3u}) {
    EXPECT_EQ(menu.item(i).tag(), 1);
    EXPECT_EQ(menu.item(i).hint(), "P2");
  }
}

// A path shows every "&" as written (doubled for the menu); the hint keeps
// the path itself for the commands.
TEST_F(StripTest, ContextMenuShowsAnAmpersandInThePathAsWritten) {
  strip.Names.push_back("Tom & Jerry");
  strip.Paths.push_back("C:\\Tom & Jerry\\R&D.exe");
  TFlatBut* node = strip.AddLink(strip.Names.back(), strip.Paths.back());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Button->hint(), "C:\\Tom & Jerry\\R&D.exe");  // the tooltip shows it as written
  ASSERT_TRUE(strip.BuildContextMenu(*node));
  const MenuItem& menu = *node->ContextMenu;
  EXPECT_EQ(menu.item(0).caption(), "C:\\Tom && Jerry\\R&&D.exe");
  EXPECT_EQ(menu.item(2).caption(), "Del \"C:\\Tom && Jerry\\R&&D.exe\"");
  for (std::size_t i : {0u, 2u, 3u}) EXPECT_EQ(menu.item(i).hint(), "C:\\Tom & Jerry\\R&D.exe") << i;
}

TEST_F(StripTest, DeleteCommandRemovesTheLinkAndSavesWithoutAsking) {
  AddLinks(3);
  world.ui.choose_popup_item = [](MenuItem& menu) { return &menu.item(2); };
  Nodes()[0]->Button->RaiseMouseUp(MouseButton::Right, 0, 1, 1);
  EXPECT_EQ(strip.Names, (std::vector<std::string>{"L2", "L3"}));
  EXPECT_EQ(Nodes().size(), 2u);
  EXPECT_EQ(world.host.log, (std::vector<std::string>{"save"}));
  EXPECT_TRUE(world.ui.dialogs_.boxes.empty());
}

TEST_F(StripTest, DeleteCommandIgnoresANegativeTag) {
  AddLinks(1);
  MenuItem item;
  item.set_tag(-1);
  strip.DeleteClick(item);
  EXPECT_EQ(Nodes().size(), 1u);
  EXPECT_TRUE(world.host.log.empty());
}

TEST_F(StripTest, PropertiesCommandShowsTheShellMenuOfThePath) {
  AddLinks(1);
  world.ui.choose_popup_item = [](MenuItem& menu) { return &menu.item(3); };
  Nodes()[0]->Button->RaiseMouseUp(MouseButton::Right, 0, 1, 1);
  EXPECT_EQ(world.host.log, (std::vector<std::string>{"properties P1"}));
}

TEST_F(StripTest, ButtonsWithoutContextMenuShowNothing) {
  TFlatBut& node = strip.AddMenuless("C:\\Shell\\");
  node.Button->RaiseMouseUp(MouseButton::Right, 0, 1, 1);
  EXPECT_TRUE(world.ui.popups.empty());
  EXPECT_EQ(node.ContextMenu, nullptr);
}

TEST_F(StripTest, ReleaseOnAButtonOfAnotherStripDoesNothing) {
  StripsWorld& w = world;
  auto stranger = w.ui.CreateFlatButton(*w.host.form);
  strip.ButtonMouseUp(*stranger, MouseButton::Right, 0, 1, 1);
  EXPECT_TRUE(w.ui.popups.empty());
}

TEST_F(StripTest, ApplyButtonFontSetsTheFontAndMeasuresTheCaption) {
  auto button = world.ui.CreateFlatButton(*world.host.form);
  button->set_caption("Group");
  struct Case {
    TButtonFont record;
    int height;
  } cases[] = {
      {{1, "MS Sans Serif", 8, true, false, false, false, 0}, 15},
      {{0, "Tahoma", 12, false, true, true, true, 0x0000FF}, 20},
  };
  for (const Case& c : cases) {
    strip.ApplyButtonFont(*button, c.record);
    const Font& font = button->font();
    EXPECT_EQ(font.charset, c.record.Charset);
    EXPECT_EQ(font.name, c.record.Name);
    EXPECT_EQ(font.size, c.record.Size);
    EXPECT_EQ(font.bold, c.record.Bold);
    EXPECT_EQ(font.strike_out, c.record.StrikeOut);
    EXPECT_EQ(font.underline, c.record.Underline);
    EXPECT_EQ(font.italic, c.record.Italic);
    EXPECT_EQ(font.color, static_cast<Color>(c.record.Color));
    EXPECT_EQ(button->glyph().canvas().font(), font);
    EXPECT_EQ(button->height(), c.height);
  }
}

}  // namespace
}  // namespace tessaro
