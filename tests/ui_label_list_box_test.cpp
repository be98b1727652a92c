#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/error.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

class LabelListBoxTest : public ::testing::Test {
 protected:
  HeadlessUi ui_;
  std::unique_ptr<Form> form_ = ui_.CreateForm({.caption = "Tessaro", .width = 400, .height = 200});
};

// 8-point text: 6 pixels a character, 13 pixels a line; bold adds a pixel.
TEST_F(LabelListBoxTest, AnAutoSizedLabelTakesTheSizeOfItsText) {
  auto label = ui_.Create<Label>(*form_, [](Label& made) { made.SetBounds(10, 20, 100, 50); });
  EXPECT_EQ(label->width(), 0) << "an empty caption has no width";
  EXPECT_EQ(label->height(), 13) << "but the height of a line";
  label->set_caption("System:");
  EXPECT_EQ(label->width(), 7 * 6);
  Font bold = label->font();
  bold.bold = true;
  label->set_font(bold);
  EXPECT_EQ(label->width(), 7 * 7);
  EXPECT_EQ(label->left(), 10);
  EXPECT_EQ(label->top(), 20);
  label->set_auto_size(false);
  label->set_width(57);
  label->set_caption("Processor:");
  EXPECT_EQ(label->width(), 57) << "without auto size the width stays";
  EXPECT_EQ(label->TextWidth("abc"), 21);
}

TEST_F(LabelListBoxTest, LabelPropertiesAndEvents) {
  auto label = ui_.Create<Label>(*form_);
  EXPECT_EQ(label->alignment(), Alignment::Left);
  EXPECT_FALSE(label->transparent());
  EXPECT_EQ(label->cursor(), Cursor::Default);
  label->set_alignment(Alignment::Right);
  label->set_transparent(true);
  label->set_cursor(Cursor::Hand);
  EXPECT_EQ(label->alignment(), Alignment::Right);
  EXPECT_TRUE(label->transparent());
  EXPECT_EQ(label->cursor(), Cursor::Hand);

  std::vector<std::string> seen;
  label->set_on_mouse_move([&](Label&, ShiftState shift, int x, int y) {
    seen.push_back(std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
  });
  label->set_on_click([&](Control&) { throw TessaroError("link failed"); });
  label->RaiseMouseMove(kShiftKey, 3, 4);
  label->RaiseClick();
  EXPECT_EQ(seen, (std::vector<std::string>{"1 3,4"}));
  ASSERT_EQ(ui_.dialogs_.boxes.size(), 1u) << "handlers run through the command guard";
  EXPECT_EQ(ui_.dialogs_.boxes[0].text, "link failed");
}

TEST_F(LabelListBoxTest, ListBoxRowsAndSelection) {
  auto box = ui_.Create<ListBox>(*form_);
  EXPECT_EQ(box->item_index(), -1);
  box->set_items({"one", "two"});
  box->AddItem("three");
  EXPECT_EQ(box->items(), (std::vector<std::string>{"one", "two", "three"}));
  box->set_item_index(2);
  EXPECT_EQ(box->item_index(), 2);
  box->set_item_index(3);
  EXPECT_EQ(box->item_index(), -1) << "out of range selects nothing";
  box->set_item_index(1);
  box->set_items({"new"});
  EXPECT_EQ(box->item_index(), -1) << "new rows clear the selection";
  box->Chosen(0);
  EXPECT_EQ(box->item_index(), 0);
}

TEST_F(LabelListBoxTest, ModalFormRunsUntilClosed) {
  auto dialog = ui_.CreateForm({.caption = "About", .border = FormBorder::Dialog, .screen_center = true});
  EXPECT_EQ(dialog->border(), FormBorder::Dialog);
  EXPECT_TRUE(dialog->screen_center());
  bool shownDuringModal = false;
  ui_.on_modal = [&](Form& form) { shownDuringModal = form.visible(); };
  dialog->ShowModal();
  EXPECT_TRUE(shownDuringModal);
  EXPECT_TRUE(dialog->closed());
  EXPECT_EQ(ui_.modal_runs, 1);
  dialog->ShowModal();
  EXPECT_EQ(ui_.modal_runs, 1) << "a closed form returns at once";
}

}  // namespace
}  // namespace tessaro
