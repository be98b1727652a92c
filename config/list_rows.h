#pragma once
// What the editors' three list boxes (folder buttons, groups, fast links)
// share: the row text, the row under the mouse for the hint, the scrollable
// width, the Insert and Delete keys, and moving an entry one place.

#include <optional>
#include <string>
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

enum class ListCommand { None, Add, Delete };
// ListBoxKeyUp: Insert adds, Delete deletes, only with no Shift, Ctrl or Alt
// key and no mouse button held.
ListCommand ListKeyCommand(KeyCode key, ShiftState shift);

enum class MoveDirection { Up, Down };
// Exchanges entry index with its neighbour above or below; nothing for a
// negative index or when there is no neighbour that way.
void MoveListEntry(std::vector<std::string>& list, int index, MoveDirection direction);

}  // namespace tessaro
