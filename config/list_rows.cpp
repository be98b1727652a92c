#include "config/list_rows.h"

#include <algorithm>
#include <utility>

namespace tessaro {

std::string RowText(const std::string& name, const std::string& path) {
  return name + " \t " + path;
}

std::optional<int> RowAt(int y, int topIndex, int rowHeight, int rowCount) {
  if (rowHeight <= 0) return std::nullopt;
  for (int row = 0; topIndex + row < rowCount; ++row) {
    const long long top = static_cast<long long>(row) * rowHeight;
    if (top >= y) break;  // rows further down start below y
    if (y < top + rowHeight) return topIndex + row;
  }
  return std::nullopt;
}

void LBMouseMove(ListBox& box, int y) {
  const std::optional<int> row =
      RowAt(y, box.top_index(), box.item_height(), static_cast<int>(box.items().size()));
  if (row) box.set_hint(box.items()[static_cast<std::size_t>(*row)]);
}

void UpdateHorizontalExtent(ListBox& box, Canvas& canvas) {
  canvas.set_font(box.font());
  int widest = 0;
  for (const std::string& row : box.items()) widest = std::max(widest, box.RowWidth(canvas, row));
  box.set_scroll_width(widest + 2);
}

void WidenHorizontalExtent(ListBox& box, Canvas& canvas, const std::string& row) {
  canvas.set_font(box.font());
  box.set_scroll_width(std::max(box.scroll_width(), box.RowWidth(canvas, row) + 2));
}

ListCommand ListKeyCommand(KeyCode key, ShiftState shift) {
  if (shift != 0) return ListCommand::None;
  if (key == kKeyInsert) return ListCommand::Add;
  if (key == kKeyDelete) return ListCommand::Delete;
  return ListCommand::None;
}

void BindEditorList(ListBox& box, std::function<void()> add, std::function<void()> remove) {
  box.set_on_key_up(
      [add = std::move(add), remove = std::move(remove)](ListBox&, KeyCode key, ShiftState shift) {
        switch (ListKeyCommand(key, shift)) {
          case ListCommand::Add:
            add();
            break;
          case ListCommand::Delete:
            remove();
            break;
          case ListCommand::None:
            break;
        }
      });
  box.set_on_mouse_move([](ListBox& sender, ShiftState, int, int y) { LBMouseMove(sender, y); });
}

// Two rows change places: each is replaced, the others stay as they are.
void MoveRow(ListBox& box, int index, MoveDirection direction) {
  const int count = static_cast<int>(box.items().size());
  const int other = direction == MoveDirection::Up ? index - 1 : index + 1;
  if (index >= 0 && index < count && other >= 0 && other < count) {
    const std::string moved = box.items()[static_cast<std::size_t>(index)];
    const std::string neighbour = box.items()[static_cast<std::size_t>(other)];
    box.set_item(index, neighbour);
    box.set_item(other, moved);
  }
  if (direction == MoveDirection::Up) {
    box.set_item_index(index > 0 ? index - 1 : index);
  } else {
    box.set_item_index(index < count - 1 ? index + 1 : index);
  }
}

void DeleteRow(ListBox& box, int index) {
  box.DeleteItem(index);
  const int count = static_cast<int>(box.items().size());
  box.set_item_index(index < count ? index : count - 1);
}

}  // namespace tessaro
