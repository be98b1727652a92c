#pragma once
// What the shell helpers need from the platform's shell. The Win32 backend
// calls the shell and the process functions; tests hand in a fake.

#include <cstdint>
#include <memory>
#include <string>

#include "common/ui/geometry.h"

namespace tessaro {

// The platform's window handle as a number; 0 for none.
using ShellWindow = std::uintptr_t;

// One request to open an item with a verb; the window is shown the platform's
// default way. Empty texts are passed as empty strings.
struct ShellOpenRequest {
  ShellWindow owner = 0;
  std::string verb;
  std::string file;
  std::string parameters;
  std::string directory;
};

// How a new process starts: no application name, no inherited handles,
// normal priority, the caller's environment and current directory.
struct ProcessStart {
  std::string commandLine;
  bool useShowWindow = false;    // the show command below applies
  bool forceOnFeedback = false;  // busy cursor feedback while it starts
  bool hidden = false;           // show command: hide, else show normally
};

// A created process. Destroying it closes its handles; the process runs on.
class StartedProcess {
 public:
  virtual ~StartedProcess() = default;
  // Both wait without a time limit.
  virtual void WaitForInputIdle() = 0;
  virtual void WaitForExit() = 0;
};

// An icon owned by the caller; destroying it frees the icon.
class ItemIcon {
 public:
  virtual ~ItemIcon() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

class ShellPlatform {
 public:
  virtual ~ShellPlatform() = default;

  // Opens an item; answers the shell's result code (above 32 on success).
  virtual std::intptr_t Open(const ShellOpenRequest& request) = 0;

  // Creates a process; nothing when it could not be created.
  virtual std::unique_ptr<StartedProcess> StartProcess(const ProcessStart& start) = 0;

  // The icon to show for a file: its own icon at index, else the icon of its
  // associated program; nothing for a path that is not an existing file.
  virtual std::unique_ptr<ItemIcon> ExtractItemIcon(const std::string& path, std::uint16_t index) = 0;

  // Shows the shell's context menu for path at a screen point and carries out
  // the picked command; answers whether a menu was shown (and, when a command
  // was picked, whether it succeeded).
  virtual bool ShowItemMenu(const std::string& path, ShellWindow owner, Point point) = 0;
};

}  // namespace tessaro
