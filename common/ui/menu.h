#pragma once
// A menu as a tree of items; a popup menu is a root item whose children are
// the entries. The backend turns the tree into native menus only when it is
// shown, and a submenu only when it opens. An item with a first-open handler
// has a submenu whose entries that handler adds the first time it is needed,
// so huge trees cost nothing until opened.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessaro {

class Bitmap;

enum class MenuBreak { None, Column, BarColumn };

class MenuItem {
 public:
  using Handler = std::function<void(MenuItem& item)>;

  MenuItem() = default;
  explicit MenuItem(std::string caption) : caption_(std::move(caption)) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // Appends a child and answers it; the caption "-" makes a separator.
  MenuItem& Add(std::string caption);
  // Inserts a child at index (at most count()) and answers it.
  MenuItem& Insert(std::size_t index, std::string caption);
  // Destroys every child.
  void Clear() { items_.clear(); }

  std::size_t count() const { return items_.size(); }
  MenuItem& item(std::size_t index) { return *items_.at(index); }
  const MenuItem& item(std::size_t index) const { return *items_.at(index); }
  MenuItem* parent() const { return parent_; }
  // Position within the parent; 0 for a root.
  std::size_t index() const { return index_; }

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption) { caption_ = std::move(caption); }
  bool IsSeparator() const { return caption_ == "-"; }
  const std::string& hint() const { return hint_; }
  void set_hint(std::string hint) { hint_ = std::move(hint); }
  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }

  // A radio item shows a dot instead of a tick; checking it unchecks the
  // radio items of the same group_index among its siblings.
  bool checked() const { return checked_; }
  void set_checked(bool checked);
  bool radio_item() const { return radioItem_; }
  void set_radio_item(bool radio) { radioItem_ = radio; }
  int group_index() const { return groupIndex_; }
  void set_group_index(int index) { groupIndex_ = index; }

  // Column starts a new column at this item; BarColumn also draws a bar.
  MenuBreak menu_break() const { return break_; }
  void set_menu_break(MenuBreak menuBreak) { break_ = menuBreak; }

  // Picture shown beside the caption, white transparent; not owned, must
  // outlive every showing of the menu.
  const Bitmap* bitmap() const { return bitmap_; }
  void set_bitmap(const Bitmap* bitmap) { bitmap_ = bitmap; }

  void set_on_click(Handler handler) { onClick_ = std::move(handler); }
  bool has_on_click() const { return static_cast<bool>(onClick_); }
  // Runs the click handler, if any; the handler may destroy this item.
  void Click();

  // The handler adds this item's entries; it runs once, from EnsureFilled.
  void set_on_first_open(Handler handler) { onFirstOpen_ = std::move(handler); }
  // The item opens a submenu: it has entries or will get them on first open.
  bool HasSubmenu() const { return !items_.empty() || static_cast<bool>(onFirstOpen_); }
  void EnsureFilled();

 private:
  std::vector<std::unique_ptr<MenuItem>> items_;
  MenuItem* parent_ = nullptr;
  std::size_t index_ = 0;
  std::string caption_;
  std::string hint_;
  int tag_ = 0;
  bool enabled_ = true;
  bool checked_ = false;
  bool radioItem_ = false;
  int groupIndex_ = 0;
  MenuBreak break_ = MenuBreak::None;
  const Bitmap* bitmap_ = nullptr;
  Handler onClick_;
  Handler onFirstOpen_;
};

}  // namespace tessaro
