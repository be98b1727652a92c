#pragma once
// The program's message loop and its hidden application window.

namespace tessaro {

class Form;

class Application {
 public:
  virtual ~Application() = default;
  // Runs the message loop until mainForm is closed.
  virtual void Run(Form& mainForm) = 0;
  // Handles the messages waiting now, then returns.
  virtual void ProcessMessages() = 0;
  // Sleeps until a message waits (at most a tenth of a second), so a loop
  // that waits for a handler's change costs no processor time.
  virtual void WaitForMessages() = 0;
  // Hides the application window's taskbar button again (after dialogs and
  // started programs).
  virtual void HideTaskbarButton() = 0;
};

}  // namespace tessaro
