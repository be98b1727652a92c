#pragma once
// A folder button's cascading menu, made from a read folder tree: the
// folder's own entry and a separator, then its subfolders and files. A
// subfolder's submenu (its own entry, a separator and its contents) is made
// only when it first opens, so a huge tree costs menu items only for what
// the user looks at. Captions show names as written ("&" included); each
// entry's hint is its full path.

#include <memory>
#include <string>
#include <string_view>

#include "common/ui/menu.h"
#include "panel/strips/folder_tree.h"

namespace tessaro {

class Bitmap;

// Every menu holds at most this many items per column; a new column starts
// with a bar.
inline constexpr std::size_t kFolderMenuColumnItems = 33;

// The caption of an entry: a shortcut (an extension whose first four
// characters are ".lnk" in any case) without its final extension, else the
// name itself.
std::string FolderEntryCaption(std::string_view name);

struct FolderMenuLook {
  const Bitmap* firstEntry = nullptr;  // "Folder1": each menu's own entry
  const Bitmap* folder = nullptr;      // "Folder": each entry with a submenu
};

class FolderPopup {
 public:
  // path is the folder (ending in "\"), or empty for a button without one:
  // its own entry is then greyed and opens nothing. open is the click handler
  // of every own entry and file entry. The bitmaps must outlive the menu.
  FolderPopup(const std::string& caption, const std::string& path, FolderTree tree,
              const FolderMenuLook& look, MenuItem::Handler open);
  FolderPopup(const FolderPopup&) = delete;
  FolderPopup& operator=(const FolderPopup&) = delete;

  MenuItem& menu() { return menu_; }
  const FolderTree& tree() const { return tree_; }

 private:
  // Adds the own entry (showing caption, hint = path) and a separator.
  void AddOwnEntry(MenuItem& parent, const std::string& caption, const std::string& path);
  // Adds folder's entries to parent; path ends in "\".
  void AddEntries(MenuItem& parent, FolderTree::Index folder, const std::string& path);
  void OpenSubmenu(MenuItem& item, FolderTree::Index folder);

  FolderTree tree_;
  FolderMenuLook look_;
  MenuItem::Handler open_;
  MenuItem menu_;
};

}  // namespace tessaro
