#pragma once
// Message boxes, the input box and the choosers, owned by the program's main window.

#include <windows.h>

#include <functional>

#include "common/ui/dialogs.h"

namespace tessaro {

class Win32Dialogs : public Dialogs {
 public:
  // owner answers the window the boxes belong to (may be null).
  explicit Win32Dialogs(std::function<HWND()> owner) : owner_(std::move(owner)) {}

  BoxAnswer MessageBox(const std::string& text, const std::string& title, BoxIcon icon,
                       BoxButtons buttons) override;
  std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                      const std::string& preset) override;
  std::optional<std::string> OpenPicture(const std::string& filter) override;
  std::vector<std::string> OpenFiles() override;
  std::optional<Color> ChooseColor(Color preset) override;
  std::optional<Font> ChooseFont(const Font& preset, const FontApplied& onApply) override;
  void EndOpenBoxes() override;

 private:
  HWND Owner() const;

  std::function<HWND()> owner_;
};

}  // namespace tessaro
