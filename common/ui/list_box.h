#pragma once
// A list box on a form: one column of text rows, one selected at most. Its
// window expands TAB characters at tab stops given in dialog units.

#include <memory>
#include <string>
#include <vector>

#include "common/ui/control.h"

namespace tessaro {

class Form;

class ListBoxPeer : public ControlPeer {
 public:
  // The rows or the selection changed.
  virtual void ItemsChanged() = 0;
  // The system's horizontal dialog base unit (pixels per 4 dialog units of
  // the default font).
  virtual int DialogBaseUnitX() = 0;
  // Tab stops in dialog units, converted with the default font; none
  // restores the window's default stops. The box is repainted.
  virtual void SetTabStops(const std::vector<int>& stops) = 0;
};

class ListBox : public Control {
 public:
  // The list box must be destroyed before parent.
  ListBox(Form& parent, CommandGuard& guard);
  ~ListBox() override;

  Form& parent() const { return parent_; }

  const std::vector<std::string>& items() const { return items_; }
  void set_items(std::vector<std::string> items);
  void AddItem(const std::string& item);
  // The selected row, -1 for none; out-of-range values select nothing.
  int item_index() const { return itemIndex_; }
  void set_item_index(int index);

  // Backend side: gives the list box its window, then runs WindowCreated.
  void AttachListBoxPeer(std::unique_ptr<ListBoxPeer> peer);
  // Backend side: the user selected a row.
  void SelectedByUser(int index) { itemIndex_ = index; }
  // Runs once the window exists (after the peer is attached).
  virtual void WindowCreated() {}

 protected:
  ListBoxPeer* list_peer() const { return listPeer_; }

 private:
  void ItemsChanged();

  Form& parent_;
  ListBoxPeer* listPeer_ = nullptr;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

}  // namespace tessaro
