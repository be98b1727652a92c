#pragma once
// The folder strip: the row of folder menu buttons right of the group
// buttons. It starts with the floppy drives and the shell folders switched on
// in the settings, then the user folders held in Names and Paths. A left click
// opens the folder's cascading menu, read from disk at the first click only
// (the floppy drives at every click). Once the buttons are first made, their
// folders are read in the background, and the first click takes that read
// unless the folder has changed since.

#include <memory>
#include <string>
#include <vector>

#include "common/store/key_tree.h"
#include "panel/strips/flat_but_list.h"
#include "panel/strips/folder_collation.h"
#include "panel/strips/folder_lister.h"
#include "panel/strips/folder_pre_reader.h"
#include "panel/strips/menu_but.h"

namespace tessaro {

// Where the current user's shell folders are named, below the user's key.
inline constexpr const char* kShellFoldersKey =
    "Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

class TMenuButList : public TFlatButList {
 public:
  // userKeys is a key tree on the current user's registry, used only by this
  // strip; it, the lister and the collation must outlive the strip.
  TMenuButList(StripEnv& env, KeyTree& userKeys, FolderLister& lister, const NameCollation& collation);

  // Also empties ShellDirs and ShellNames.
  void Clear() override;
  // Opens the clicked button's folder menu at the cursor.
  void ButtonClick(Control* sender) override;
  // Removes a user folder (list index = Tag - number of shell folders) and saves.
  void DeleteClick(MenuItem& item) override;

  // Fills ShellNames and ShellDirs from the settings and the Shell Folders
  // key, then adds the shell-folder buttons and the user folder buttons.
  void AddShellFolders();
  // Appends a folder button; directory gets a final "\" unless it is empty
  // (a shell folder the registry does not name: its menu opens nothing).
  TMenuBut& AddFolderButton(const std::string& caption, const std::string& directory, bool isShellFolder);
  // Starts reading every button's folder in the background (not the floppy
  // drives, and not a folder whose menu is built), for their first clicks;
  // only the first call does.
  void PreReadFolders();
  // Applies the menu font again and sizes and places every button anew.
  void LayoutFolderButtons();
  // Makes node's FolderMenu unless it is built (always anew for A: and B:).
  void BuildFolderMenu(TMenuBut& node);

  std::vector<std::string> ShellDirs;
  std::vector<std::string> ShellNames;

 private:
  void SizeAndPlace(TFlatBut& node);
  // A floppy drive's button: its menu is read anew at every click.
  bool IsFloppy(const TMenuBut& node) const;

  KeyTree& userKeys_;
  FolderLister& lister_;
  const NameCollation& collation_;
  std::unique_ptr<Bitmap> folderBitmap_;  // "Folder", at the size for folderBitmapDpi_
  int folderBitmapDpi_;
  std::unique_ptr<FolderPreReader> preReader_;
  bool preReadStarted_ = false;
};

}  // namespace tessaro
