#include "panel/strips/folder_popup.h"

#include <utility>

#include "common/base/text.h"
#include "panel/strips/menu_caption.h"

namespace tessaro {

std::string FolderEntryCaption(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::string(name);
  if (!SameNameIgnoringCase(name.substr(dot, 4), ".lnk")) return std::string(name);
  return std::string(name.substr(0, dot));
}

FolderPopup::FolderPopup(const std::string& caption, const std::string& path, FolderTree tree,
                         const FolderMenuLook& look, MenuItem::Handler open)
    : tree_(std::move(tree)), look_(look), open_(std::move(open)) {
  AddOwnEntry(menu_, caption, path);
  if (path.empty()) {
    menu_.item(0).set_enabled(false);
    return;
  }
  AddEntries(menu_, FolderTree::kRoot, path);
}

void FolderPopup::AddOwnEntry(MenuItem& parent, const std::string& caption, const std::string& path) {
  MenuItem& own = parent.Add(NameCaption(caption));
  own.set_hint(path);
  own.set_bitmap(look_.firstEntry);
  own.set_on_click(open_);
  parent.Add("-");
}

void FolderPopup::AddEntries(MenuItem& parent, FolderTree::Index folder, const std::string& path) {
  const FolderTree::Index first = tree_.FirstChild(folder);
  const FolderTree::Index end = first + tree_.ChildCount(folder);
  for (FolderTree::Index entry = first; entry < end; ++entry) {
    const std::string_view name = tree_.Name(entry);
    MenuItem& item = parent.Add(NameCaption(FolderEntryCaption(name)));
    item.set_hint(path + std::string(name));
    if (parent.count() % kFolderMenuColumnItems == 0) item.set_menu_break(MenuBreak::BarColumn);
    if (tree_.IsDir(entry)) {
      // No click handler: the entry only opens its submenu.
      item.set_bitmap(look_.folder);
      item.set_on_first_open([this, entry](MenuItem& opened) { OpenSubmenu(opened, entry); });
    } else {
      item.set_on_click(open_);
    }
  }
}

void FolderPopup::OpenSubmenu(MenuItem& item, FolderTree::Index folder) {
  // The item's hint is the subfolder's path without the final "\".
  const std::string path = item.hint();
  AddOwnEntry(item, std::string(tree_.Name(folder)), path);
  AddEntries(item, folder, path + "\\");
}

}  // namespace tessaro
