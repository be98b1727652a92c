#pragma once
// What the editors' three list boxes (folder buttons, groups, fast links)
// share: the row text, the row under the mouse for the hint, the scrollable
// width, the Insert and Delete keys, and moving or deleting an entry.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/canvas.h"
#include "common/ui/keys.h"
#include "common/ui/list_box.h"
#include "common/ui/mouse.h"

namespace tessaro {

// "name \t path": name, a blank, a TAB, a blank and the path.
std::string RowText(const std::string& name, const std::string& path);

// The row index under height y in a box of rowCount rows of rowHeight
// pixels showing topIndex first: the row r counted from topIndex with
// r * rowHeight < y < (r + 1) * rowHeight, both bounds strict, so a border
// between two rows finds none.
std::optional<int> RowAt(int y, int topIndex, int rowHeight, int rowCount);

// LBMouseMove: the hint of the box becomes the full text of the row under y.
void LBMouseMove(ListBox& box, int y);

// The widest row, measured in the box's font on canvas, plus 2 pixels
// becomes the box's scrollable width.
void UpdateHorizontalExtent(ListBox& box, Canvas& canvas);

// After a row was added: the scrollable width grows to fit it (the same
// width UpdateHorizontalExtent finds, without measuring every row again).
void WidenHorizontalExtent(ListBox& box, Canvas& canvas, const std::string& row);

enum class ListCommand { None, Add, Delete };
// ListBoxKeyUp: Insert adds, Delete deletes, only with no Shift, Ctrl or Alt
// key and no mouse button held.
ListCommand ListKeyCommand(KeyCode key, ShiftState shift);

// An editor's list box: Insert and Delete run its add and delete commands,
// and its hint follows the row under the mouse.
void BindEditorList(ListBox& box, std::function<void()> add, std::function<void()> remove);

enum class MoveDirection { Up, Down };
// Exchanges entry index with its neighbour above or below; nothing for a
// negative index or when there is no neighbour that way.
template <typename Entry>
void MoveListEntry(std::vector<Entry>& list, int index, MoveDirection direction) {
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  if (direction == MoveDirection::Up && index > 0 && at < list.size()) {
    std::swap(list[at], list[at - 1]);
  } else if (direction == MoveDirection::Down && at + 1 < list.size()) {
    std::swap(list[at], list[at + 1]);
  }
}

// Moves row index of the box one place that way, as MoveListEntry moves the
// entries behind the rows, and chooses it where it went: from no choice
// (-1) the first row becomes chosen.
void MoveRow(ListBox& box, int index, MoveDirection direction);

// Deletes row index of the box; the same index stays chosen while it
// exists, else the last row (none when no row is left).
void DeleteRow(ListBox& box, int index);

}  // namespace tessaro
