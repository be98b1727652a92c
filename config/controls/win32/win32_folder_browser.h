#pragma once
// The folder browser with SHBrowseForFolderW; its callback reports the
// browser's opening and every change of selection.

#include "config/controls/folder_browser.h"

namespace tessaro {

class Win32FolderBrowser : public FolderBrowser {
 public:
  std::optional<std::string> Browse(const Request& request, const Events& events) override;
  std::string CurrentDirectory() override;
};

}  // namespace tessaro
