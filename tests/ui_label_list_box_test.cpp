#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

// Appending tells the window about the new row alone: the rows before it are
// neither compared nor copied again.
TEST_F(LabelListBoxTest, AppendingTellsThePeerOnlyTheNewRow) {
  auto box = ui_.Create<ListBox>(*form_);
  HeadlessListBoxPeer& peer = HeadlessUi::PeerOf(*box);
  box->set_items({"one", "two"});
  box->set_item_index(1);
  peer.row_changes.clear();
  box->AddItem("three");
  box->AddItem("four");
  using Kind = RowsChange::Kind;
  EXPECT_EQ(peer.row_changes, (std::vector<RowsChange>{{Kind::Appended, 2}, {Kind::Appended, 3}}));
  EXPECT_EQ(peer.rows, (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_EQ(box->item_index(), 1) << "appending keeps the choice";
  box->set_items({});
  peer.row_changes.clear();
  for (int i = 0; i < 1000; ++i) box->AddItem("row " + std::to_string(i));
  ASSERT_EQ(peer.row_changes.size(), 1000u);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(peer.row_changes[static_cast<std::size_t>(i)], (RowsChange{Kind::Appended, i}));
  }
  EXPECT_EQ(peer.rows, box->items());
}

// Every way of changing rows reaches the window's copy, each as the change
// of the rows it touches; the choice follows deleted rows.
TEST_F(LabelListBoxTest, EveryRowChangeIsMirroredByThePeer) {
  using List = std::vector<std::string>;
  using Kind = RowsChange::Kind;
  const struct {
    const char* what;
    std::function<void(ListBox&)> change;
    List rows;
    int chosen;  // from row 2 chosen
    std::vector<RowsChange> told;
  } cases[] = {
      {"append", [](ListBox& b) { b.AddItem("e"); }, {"a", "b", "c", "d", "e"}, 2, {{Kind::Appended, 4}}},
      {"replace", [](ListBox& b) { b.set_item(1, "B"); }, {"a", "B", "c", "d"}, 2, {{Kind::Replaced, 1}}},
      {"replace the chosen", [](ListBox& b) { b.set_item(2, "C"); }, {"a", "b", "C", "d"}, 2,
       {{Kind::Replaced, 2}}},
      {"replace outside", [](ListBox& b) { b.set_item(4, "x"); }, {"a", "b", "c", "d"}, 2, {}},
      {"delete above the chosen", [](ListBox& b) { b.DeleteItem(0); }, {"b", "c", "d"}, 1,
       {{Kind::Removed, 0}}},
      {"delete the chosen", [](ListBox& b) { b.DeleteItem(2); }, {"a", "b", "d"}, -1, {{Kind::Removed, 2}}},
      {"delete below the chosen", [](ListBox& b) { b.DeleteItem(3); }, {"a", "b", "c"}, 2,
       {{Kind::Removed, 3}}},
      {"delete outside", [](ListBox& b) { b.DeleteItem(-1); }, {"a", "b", "c", "d"}, 2, {}},
      {"reset", [](ListBox& b) { b.set_items({"x", "y"}); }, {"x", "y"}, -1, {{Kind::Reset, 0}}},
      {"mixed",
       [](ListBox& b) {
         b.AddItem("e");
         b.set_item(4, "E");
         b.DeleteItem(1);
         b.AddItem("f");
       },
       {"a", "c", "d", "E", "f"}, 1,
       {{Kind::Appended, 4}, {Kind::Replaced, 4}, {Kind::Removed, 1}, {Kind::Appended, 4}}},
      // Rows added unshown reach the window together, and always before any
      // other change, so the window's rows stay a copy of the list's.
      {"unshown rows, then shown",
       [](ListBox& b) {
         b.AddItemUnshown("e");
         b.AddItemUnshown("f");
         EXPECT_EQ(HeadlessUi::PeerOf(b).rows.size(), 4u) << "unshown rows wait";
         b.ShowAddedRows();
         b.ShowAddedRows();
       },
       {"a", "b", "c", "d", "e", "f"}, 2, {{Kind::Appended, 4}}},
      {"unshown rows before a delete",
       [](ListBox& b) {
         b.AddItemUnshown("e");
         b.AddItemUnshown("f");
         b.DeleteItem(0);
       },
       {"b", "c", "d", "e", "f"}, 1, {{Kind::Appended, 4}, {Kind::Removed, 0}}},
      {"unshown rows before a replace",
       [](ListBox& b) {
         b.AddItemUnshown("e");
         b.set_item(4, "E");
       },
       {"a", "b", "c", "d", "E"}, 2, {{Kind::Appended, 4}, {Kind::Replaced, 4}}},
      {"unshown rows before an append",
       [](ListBox& b) {
         b.AddItemUnshown("e");
         b.AddItem("f");
       },
       {"a", "b", "c", "d", "e", "f"}, 2, {{Kind::Appended, 4}, {Kind::Appended, 5}}},
      {"unshown rows before a choice",
       [](ListBox& b) {
         b.AddItemUnshown("e");
         b.set_item_index(4);
       },
       {"a", "b", "c", "d", "e"}, 4, {{Kind::Appended, 4}}},
      {"unshown rows dropped by a reset",
       [](ListBox& b) {
         b.AddItemUnshown("e");
         b.set_items({"x"});
         b.ShowAddedRows();
       },
       {"x"}, -1, {{Kind::Reset, 0}}},
  };
  for (const auto& c : cases) {
    auto box = ui_.Create<ListBox>(*form_);
    box->set_items({"a", "b", "c", "d"});
    box->set_item_index(2);
    HeadlessListBoxPeer& peer = HeadlessUi::PeerOf(*box);
    peer.row_changes.clear();
    c.change(*box);
    EXPECT_EQ(box->items(), c.rows) << c.what;
    EXPECT_EQ(peer.rows, c.rows) << c.what;
    EXPECT_EQ(box->item_index(), c.chosen) << c.what;
    EXPECT_EQ(peer.row_changes, c.told) << c.what;
  }
}

// A window made for a list box that already has rows starts with them.
TEST_F(LabelListBoxTest, APeerStartsWithTheRowsThereAre) {
  ListBox box(ui_.guard());
  box.set_items({"a", "b"});
  box.AddItem("c");
  box.AttachListBoxPeer(std::make_unique<HeadlessListBoxPeer>(box));
  HeadlessListBoxPeer& peer = HeadlessUi::PeerOf(box);
  EXPECT_EQ(peer.rows, (std::vector<std::string>{"a", "b", "c"}));
  box.AddItem("d");
  EXPECT_EQ(peer.rows, box.items());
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
