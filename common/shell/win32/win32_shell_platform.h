#pragma once
// The shell helpers' platform on Win32: the shell, process creation, file
// icons and the shell's item menu.

#include "common/shell/shell_platform.h"

namespace tessaro {

class Win32ShellPlatform : public ShellPlatform {
 public:
  std::intptr_t Open(const ShellOpenRequest& request) override;
  std::unique_ptr<StartedProcess> StartProcess(const ProcessStart& start) override;
  std::unique_ptr<ItemIcon> ExtractItemIcon(const std::string& path, std::uint16_t index) override;
  bool ShowItemMenu(const std::string& path, ShellWindow owner, Point point) override;
};

}  // namespace tessaro
