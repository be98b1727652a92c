#pragma once
// The platform's folder browser, as the path dialog drives it.

#include <functional>
#include <optional>
#include <string>

#include "common/shell/shell_platform.h"

namespace tessaro {

enum class TRootItem { riMyComputer, riDesktop };

// The browser while it is open.
class BrowserWindow {
 public:
  virtual ~BrowserWindow() = default;
  virtual void SelectFolder(const std::string& path) = 0;
  virtual void SetStatusText(const std::string& text) = 0;
};

class FolderBrowser {
 public:
  struct Request {
    ShellWindow owner = 0;
    std::string title;
    TRootItem root = TRootItem::riMyComputer;
    bool showStatus = false;
  };
  struct Events {
    // The browser has opened; window lives until Browse returns.
    std::function<void(BrowserWindow& window)> opened;
    // The selection changed: its file-system path, empty when it has none.
    std::function<void(const std::string& path)> selected;
  };

  virtual ~FolderBrowser() = default;
  // Shows the browser modally, file-system folders only; answers the chosen
  // folder's path, nothing when cancelled or when the folder has no path.
  virtual std::optional<std::string> Browse(const Request& request, const Events& events) = 0;
  // The program's current directory.
  virtual std::string CurrentDirectory() = 0;
};

}  // namespace tessaro
