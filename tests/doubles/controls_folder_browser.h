#pragma once
// A scripted folder browser: Browse records its request, "opens" (the
// window records what it was told to select and show), reports the scripted
// selections as the Win32 browser's callback does, and answers the scripted
// choice.

#include <optional>
#include <string>
#include <vector>

#include "config/controls/folder_browser.h"

namespace tessaro {

class ScriptedFolderBrowser : public FolderBrowser {
 public:
  struct Window : BrowserWindow {
    void SelectFolder(const std::string& path) override { selected.push_back(path); }
    void SetStatusText(const std::string& text) override { status.push_back(text); }
    std::vector<std::string> selected;
    std::vector<std::string> status;
  };

  std::optional<std::string> Browse(const Request& request, const Events& events) override {
    requests.push_back(request);
    window = Window{};
    if (events.opened) events.opened(window);
    for (const std::string& path : selections) {
      if (events.selected) events.selected(path);
    }
    return choice;
  }
  std::string CurrentDirectory() override { return current_directory; }

  std::vector<Request> requests;
  Window window;
  std::vector<std::string> selections;  // reported after opening, in order
  std::optional<std::string> choice;    // the answer; nothing: cancelled
  std::string current_directory = "C:\\Work";
};

}  // namespace tessaro
