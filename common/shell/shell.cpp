#include "common/shell/shell.h"

#include <utility>

#include "common/shell/item_path.h"
#include "common/shell/shell_result.h"

namespace tessaro {

Shell::Shell(ShellPlatform& platform, Dialogs& dialogs, std::string messageTitle)
    : platform_(platform), dialogs_(dialogs), messageTitle_(std::move(messageTitle)) {}

bool Shell::ExecuteItem(ShellWindow owner, const std::string& verb, const std::string& path,
                        const std::string& parameters) {
  ItemPath parts = SplitItemPath(path);
  ShellOpenRequest request{owner, verb, path, parameters, parts.folder};
  if (parts.name.empty()) {
    // A path ending in "\" or ":" (a drive root, say) opens the folder part
    // itself, with no working directory and no parameters.
    request.file = std::move(parts.folder);
    request.directory.clear();
    request.parameters.clear();
  }
  const auto message = ShellResultMessage(platform_.Open(request));
  if (!message) return true;
  dialogs_.MessageBox(std::string(*message), messageTitle_, BoxIcon::None, BoxButtons::Ok);
  return false;
}

bool Shell::StartProgram(const std::string& commandLine, bool hidden, bool wait) {
  std::unique_ptr<StartedProcess> process = platform_.StartProcess(
      {.commandLine = commandLine, .useShowWindow = true, .forceOnFeedback = true, .hidden = hidden});
  if (!process) return false;
  if (wait) {
    process->WaitForInputIdle();
    process->WaitForExit();
  }
  return true;  // the process's handles close here, before answering
}

std::unique_ptr<ItemIcon> Shell::ExtractItemIcon(const std::string& path, std::uint16_t index) {
  return platform_.ExtractItemIcon(path, index);
}

bool Shell::ShowItemMenu(const std::string& path, ShellWindow owner, Point point) {
  return platform_.ShowItemMenu(path, owner, point);
}

}  // namespace tessaro
