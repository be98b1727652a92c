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
  for (const std::string& row : box.items()) widest = std::max(widest, canvas.TextWidth(row));
  box.set_scroll_width(widest + 2);
}

ListCommand ListKeyCommand(KeyCode key, ShiftState shift) {
  if (shift != 0) return ListCommand::None;
  if (key == kKeyInsert) return ListCommand::Add;
  if (key == kKeyDelete) return ListCommand::Delete;
  return ListCommand::None;
}

void MoveListEntry(std::vector<std::string>& list, int index, MoveDirection direction) {
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  if (direction == MoveDirection::Up && index > 0 && at < list.size()) {
    std::swap(list[at], list[at - 1]);
  } else if (direction == MoveDirection::Down && at + 1 < list.size()) {
    std::swap(list[at], list[at + 1]);
  }
}

}  // namespace tessaro
