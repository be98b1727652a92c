#pragma once
// A folder menu button: a node of the folder strip with the folder's
// cascading menu, built on its first left click and kept.

#include <memory>

#include "panel/strips/flat_but.h"
#include "panel/strips/folder_popup.h"

namespace tessaro {

class TMenuBut : public TFlatBut {
 public:
  // Shell folders and floppy drives have no context menu and stay on the panel.
  bool OffersContextMenu() const override { return !IsShellFolder; }

  bool IsShellFolder = false;
  // Freed before the base's members, as a node's own members go first.
  std::unique_ptr<FolderPopup> FolderMenu;
  bool MenuBuilt = false;
};

}  // namespace tessaro
