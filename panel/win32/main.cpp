// tessaro.exe: builds the Win32 backends, creates the panel window and runs
// the message loop until the panel is closed.

#include <windows.h>

#include "panel/win32/panel_program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  tessaro::PanelProgram program;
  program.Run();
  return 0;
}
