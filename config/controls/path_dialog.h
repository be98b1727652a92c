#pragma once
// A folder browse dialog with an initial folder, a status line and events.
// While it is open, setting Directory selects that folder and setting
// StatusText shows the text at once.

#include <functional>
#include <string>

#include "common/ui/dialogs.h"
#include "config/controls/folder_browser.h"

namespace tessaro {

class TPathDialog {
 public:
  using NotifyEvent = std::function<void(TPathDialog& sender)>;
  using TSelectEvent = std::function<void(TPathDialog& sender, const std::string& path)>;

  // owner: the window the browser belongs to; messageTitle titles the box
  // that shows a failing event handler's message.
  TPathDialog(FolderBrowser& browser, Dialogs& dialogs, ShellWindow owner, std::string messageTitle)
      : browser_(browser), dialogs_(dialogs), owner_(owner), messageTitle_(std::move(messageTitle)) {}

  std::string Title;
  bool ShowStatus = false;
  TRootItem RootItem = TRootItem::riMyComputer;
  int Tag = 0;
  NotifyEvent OnShow;
  TSelectEvent OnSelect;

  const std::string& Directory() const { return directory_; }
  // A final "\" is dropped; an empty value stands for the current directory.
  void SetDirectory(const std::string& directory);
  const std::string& StatusText() const { return statusText_; }
  void SetStatusText(const std::string& text);

  // Shows the browser; true with Directory set to the chosen folder, false
  // when cancelled (Directory then keeps what it held while browsing).
  bool Execute();

 private:
  void Opened(BrowserWindow& window);
  void Selected(const std::string& path);
  // Runs an event handler; its failure is shown and browsing goes on.
  void RunHandler(const std::function<void()>& handler);

  FolderBrowser& browser_;
  Dialogs& dialogs_;
  ShellWindow owner_;
  std::string messageTitle_;
  std::string directory_;
  std::string statusText_;
  BrowserWindow* open_ = nullptr;
};

}  // namespace tessaro
