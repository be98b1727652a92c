#pragma once
// The system's radio buttons in a captioned group box, laid out in columns;
// without the frame they fill the control's whole rectangle.
// Choosing an item (by the user or by setting item_index) raises the click
// event when the choice changes.

#include <string>
#include <vector>

#include "common/ui/control.h"

namespace tessaro {

class RadioGroup : public Control {
 public:
  using Control::Control;
  ~RadioGroup() override { DestroyPeer(); }

  const std::vector<std::string>& items() const { return items_; }
  void set_items(std::vector<std::string> items);
  void set_item(int index, const std::string& text);
  // -1: none chosen. An index outside the items counts as -1.
  int item_index() const { return itemIndex_; }
  void set_item_index(int index);
  int columns() const { return columns_; }
  void set_columns(int columns);
  bool framed() const { return framed_; }
  void set_framed(bool framed);

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  int columns_ = 1;
  bool framed_ = true;
};

}  // namespace tessaro
