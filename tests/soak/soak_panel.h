#pragma once
// Drives the real panel through the soak's rounds and auto-hide cycles. Each
// step checks that it really happened (the links made, the menus filled, the
// note file grown) and says so when it did not, so that a soak which
// exercises nothing fails instead of holding flat.

#include <string>
#include <utility>

#include "panel/win32/panel_program.h"
#include "tests/soak/soak_store.h"

namespace tessaro {

class PanelSoak {
 public:
  // The store must be seeded with shape and noteFile.
  PanelSoak(PanelProgram& program, const SoakShape& shape, std::string noteFile)
      : program_(program), shape_(shape), noteFile_(std::move(noteFile)) {}

  // Waits for the links that start-up creates with a delay.
  bool Start() { return WaitForLinks(); }
  // One round: the configuration program's Apply and the panel's Refresh,
  // the delayed links made, the first folder button's menu and a submenu
  // opened and closed, and a clipboard capture into the note file.
  bool Round(int n);
  // A mouse move opens the stub, the next arms the auto-hide timer, and its
  // tick (the cursor is elsewhere) collapses the panel again.
  void AutoHideCycle();

 private:
  // Lets messages run until every link button exists and the delayed
  // creation's timer has stopped.
  bool WaitForLinks();
  bool OpenFolderMenu();
  bool Capture(int n);

  PanelProgram& program_;
  SoakShape shape_;
  std::string noteFile_;
};

}  // namespace tessaro
