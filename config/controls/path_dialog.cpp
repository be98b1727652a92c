#include "config/controls/path_dialog.h"

#include <exception>

namespace tessaro {

void TPathDialog::SetDirectory(const std::string& directory) {
  directory_ = directory;
  if (directory_.ends_with("\\")) directory_.pop_back();
  if (directory.empty()) directory_ = browser_.CurrentDirectory();
  if (open_ && !directory_.empty()) open_->SelectFolder(directory_);
}

void TPathDialog::SetStatusText(const std::string& text) {
  statusText_ = text;
  if (open_ && ShowStatus) open_->SetStatusText(statusText_);
}

bool TPathDialog::Execute() {
  const FolderBrowser::Request request{owner_, Title, RootItem, ShowStatus};
  const FolderBrowser::Events events{
      [this](BrowserWindow& window) { Opened(window); },
      [this](const std::string& path) { Selected(path); },
  };
  const std::optional<std::string> chosen = browser_.Browse(request, events);
  open_ = nullptr;
  if (!chosen) return false;
  directory_ = *chosen;
  return true;
}

void TPathDialog::Opened(BrowserWindow& window) {
  open_ = &window;
  SetDirectory(directory_);
  SetStatusText(statusText_);
  if (OnShow) RunHandler([this] { OnShow(*this); });
}

void TPathDialog::Selected(const std::string& path) {
  if (OnSelect) RunHandler([this, &path] { OnSelect(*this, path); });
}

void TPathDialog::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    dialogs_.MessageBox(error.what(), messageTitle_, BoxIcon::None, BoxButtons::Ok);
  }
}

}  // namespace tessaro
