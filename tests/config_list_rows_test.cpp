#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/list_rows.h"
#include "tests/doubles/ui_bitmap.h"
#include "tests/doubles/ui_dialogs.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

TEST(ListRows, RowTextIsNameBlankTabBlankPath) {
  EXPECT_EQ(RowText("Work", "C:\\Work"), "Work \t C:\\Work");
  EXPECT_EQ(RowText("", ""), " \t ");
}

// Rows 13 high, the first visible row being 2, five rows in all (2, 3, 4 shown).
TEST(ListRows, RowUnderTheMouseWithStrictBounds) {
  const struct {
    int y;
    std::optional<int> row;
  } cases[] = {{0, std::nullopt},
               {1, 2},
               {12, 2},
               {13, std::nullopt},
               {14, 3},
               {26, std::nullopt},
               {38, 4},
               {39, std::nullopt},
               {45, std::nullopt},
               {-5, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(RowAt(c.y, 2, 13, 5), c.row) << c.y;
  EXPECT_EQ(RowAt(5, 0, 13, 0), std::nullopt);
  EXPECT_EQ(RowAt(5, 0, 0, 3), std::nullopt);
}

TEST(ListRows, HintFollowsTheRowAndStaysOnABorder) {
  ScriptedDialogs dialogs;
  CommandGuard guard(dialogs);
  ListBox box(guard);
  box.set_items({"a \t 1", "b \t 2", "c \t 3"});
  box.SetRowGeometry(0, 13);
  LBMouseMove(box, 20);
  EXPECT_EQ(box.hint(), "b \t 2");
  LBMouseMove(box, 26);  // the border between rows 1 and 2
  EXPECT_EQ(box.hint(), "b \t 2");
  LBMouseMove(box, 30);
  EXPECT_EQ(box.hint(), "c \t 3");
}

TEST(ListRows, HorizontalExtentIsTheWidestRowPlusTwo) {
  ScriptedDialogs dialogs;
  CommandGuard guard(dialogs);
  ListBox box(guard);
  HeadlessBitmap measure;
  box.set_items({"abc", "abcdefghij", "ab"});
  UpdateHorizontalExtent(box, measure.canvas());
  // 8-point text: 6 pixels a character.
  EXPECT_EQ(box.scroll_width(), 10 * 6 + 2);
  box.set_items({});
  UpdateHorizontalExtent(box, measure.canvas());
  EXPECT_EQ(box.scroll_width(), 2);
}

TEST(ListRows, InsertAndDeleteOnlyWithoutModifiers) {
  const struct {
    KeyCode key;
    ShiftState shift;
    ListCommand command;
  } cases[] = {{kKeyInsert, 0, ListCommand::Add},
               {kKeyDelete, 0, ListCommand::Delete},
               {kKeyInsert, kCtrlKey, ListCommand::None},
               {kKeyDelete, kCtrlKey, ListCommand::None},
               {kKeyDelete, kShiftKey, ListCommand::None},
               {kKeyInsert, kAltKey, ListCommand::None},
               {kKeyDelete, kLeftHeld, ListCommand::None},
               {kKeyInsert, kRightHeld, ListCommand::None},
               {0x41, 0, ListCommand::None}};
  for (const auto& c : cases) EXPECT_EQ(ListKeyCommand(c.key, c.shift), c.command) << c.key << " " << c.shift;
}

TEST(ListRows, MoveListEntryOnePlace) {
  using List = std::vector<std::string>;
  const struct {
    int index;
    MoveDirection direction;
    List result;
  } cases[] = {{1, MoveDirection::Up, {"b", "a", "c"}},   {0, MoveDirection::Up, {"a", "b", "c"}},
               {1, MoveDirection::Down, {"a", "c", "b"}}, {2, MoveDirection::Down, {"a", "b", "c"}},
               {-1, MoveDirection::Up, {"a", "b", "c"}},  {-1, MoveDirection::Down, {"a", "b", "c"}},
               {3, MoveDirection::Up, {"a", "b", "c"}},   {7, MoveDirection::Down, {"a", "b", "c"}}};
  for (const auto& c : cases) {
    List list{"a", "b", "c"};
    MoveListEntry(list, c.index, c.direction);
    EXPECT_EQ(list, c.result) << c.index;
  }
}

// The rows move as the entries behind them, and the moved row stays chosen
// (from no choice the first row is chosen); a deleted row's place is chosen
// while it exists, else the last row. The window is told of the rows that
// changed only.
TEST(ListRows, MovedAndDeletedRowsKeepAChoice) {
  using List = std::vector<std::string>;
  using Kind = RowsChange::Kind;
  ScriptedDialogs dialogs;
  CommandGuard guard(dialogs);
  const struct {
    int index;
    std::optional<MoveDirection> move;  // none: delete
    List rows;
    int chosen;
    std::vector<RowsChange> told;
  } cases[] = {{1, MoveDirection::Up, {"b", "a", "c"}, 0, {{Kind::Replaced, 1}, {Kind::Replaced, 0}}},
               {0, MoveDirection::Up, {"a", "b", "c"}, 0, {}},
               {1, MoveDirection::Down, {"a", "c", "b"}, 2, {{Kind::Replaced, 1}, {Kind::Replaced, 2}}},
               {2, MoveDirection::Down, {"a", "b", "c"}, 2, {}},
               {-1, MoveDirection::Down, {"a", "b", "c"}, 0, {}},
               {0, std::nullopt, {"b", "c"}, 0, {{Kind::Removed, 0}}},
               {1, std::nullopt, {"a", "c"}, 1, {{Kind::Removed, 1}}},
               {2, std::nullopt, {"a", "b"}, 1, {{Kind::Removed, 2}}}};
  for (const auto& c : cases) {
    ListBox box(guard);
    box.AttachListBoxPeer(std::make_unique<HeadlessListBoxPeer>(box));
    box.set_items({"a", "b", "c"});
    box.set_item_index(c.index);
    auto& peer = dynamic_cast<HeadlessListBoxPeer&>(*box.peer());
    peer.row_changes.clear();
    if (c.move) {
      MoveRow(box, c.index, *c.move);
    } else {
      DeleteRow(box, c.index);
    }
    EXPECT_EQ(box.items(), c.rows) << c.index;
    EXPECT_EQ(peer.rows, c.rows) << c.index;
    EXPECT_EQ(box.item_index(), c.chosen) << c.index;
    EXPECT_EQ(peer.row_changes, c.told) << c.index;
  }
  ListBox single(guard);
  single.set_items({"a"});
  DeleteRow(single, 0);
  EXPECT_TRUE(single.items().empty());
  EXPECT_EQ(single.item_index(), -1);
}

}  // namespace
}  // namespace tessaro
