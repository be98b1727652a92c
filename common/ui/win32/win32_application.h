#pragma once
// The message loop of the GUI thread.

#include <windows.h>

#include "common/ui/application.h"
#include "common/ui/win32/app_window.h"

namespace tessaro {

class Win32Application : public Application {
 public:
  explicit Win32Application(AppWindow& window) : window_(window) {}
  void Run(Form& mainForm) override;
  void ProcessMessages() override;
  void WaitForMessages() override;
  void HideTaskbarButton() override;

 private:
  AppWindow& window_;
};

}  // namespace tessaro
