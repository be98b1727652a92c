#pragma once
// The clipboard notes' desktop on Win32: the clipboard's Unicode text, the
// user's regional date and time formats, the classes root's quick viewer
// and the common save dialog.

#include <windows.h>

#include <functional>

#include "panel/clipboard/clipboard_desktop.h"

namespace tessaro {

class Win32ClipboardDesktop : public ClipboardDesktop {
 public:
  // owner answers the window the save dialog belongs to.
  explicit Win32ClipboardDesktop(std::function<HWND()> owner) : owner_(std::move(owner)) {}

  bool HasText() override;
  ClipboardText ReadText(std::size_t bufferSize) override;
  RegionalNow Now() override;
  std::string ViewerCommand() override;
  std::optional<std::string> AskSaveName(bool askOverwrite) override;

 private:
  std::function<HWND()> owner_;
};

}  // namespace tessaro
