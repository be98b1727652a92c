#pragma once
// The shell helpers the panel and the configuration program use to open
// items, start programs, fetch item icons and show the shell's item menu.

#include <cstdint>
#include <memory>
#include <string>

#include "common/shell/shell_platform.h"
#include "common/ui/dialogs.h"

namespace tessaro {

class Shell {
 public:
  // messageTitle is the title of the boxes that show the shell's failures.
  Shell(ShellPlatform& platform, Dialogs& dialogs, std::string messageTitle);

  // Opens path with a shell verb. A failure the shell reports is shown in a
  // message box with its fixed English text and answers false; every other
  // result answers true.
  bool ExecuteItem(ShellWindow owner, const std::string& verb, const std::string& path,
                   const std::string& parameters);

  // Starts a command line, hidden or shown normally, and optionally waits
  // until the program is idle and then until it has ended. Answers whether
  // the process was created; nothing is shown on failure.
  bool StartProgram(const std::string& commandLine, bool hidden, bool wait);

  std::unique_ptr<ItemIcon> ExtractItemIcon(const std::string& path, std::uint16_t index);
  bool ShowItemMenu(const std::string& path, ShellWindow owner, Point point);

 private:
  ShellPlatform& platform_;
  Dialogs& dialogs_;
  std::string messageTitle_;
};

}  // namespace tessaro
