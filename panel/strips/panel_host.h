#pragma once
// What the strips need from the panel window: the form their buttons sit on,
// its size and place, and the panel-wide commands that follow an edit.

#include <string>

#include "common/ui/form.h"

namespace tessaro {

class PanelHost {
 public:
  virtual ~PanelHost() = default;

  // The panel window: parent of every button, owner of its client height and
  // top; its caption titles input boxes, its left and top place popup menus.
  virtual Form& PanelForm() = 0;
  // A dialog, menu or started program lets messages run, and one of them may
  // close the panel: a command goes on after it only while this is false.
  bool PanelClosed() { return PanelForm().closed(); }

  // The panel's full save of lists and flags.
  virtual void SaveLists() = 0;
  // Clears and rebuilds all strips from the store and places the window.
  virtual void BuildPanel() = 0;
  // Hides the application's taskbar button again after a dialog, message box
  // or started program.
  virtual void FormShow() = 0;
  // Shows the shell's context menu of path at the last context menu point.
  virtual void ShowItemProperties(const std::string& path) = 0;
  // Link creation has ended with buttons left unmade: the panel's button
  // limit was reached. The panel tells the person once.
  virtual void TellButtonLimit() = 0;
};

}  // namespace tessaro
