#include "common/shell/win32/win32_shell_platform.h"

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "common/base/win32/wide.h"
#include "common/shell/win32/item_icon.h"
#include "common/shell/win32/item_menu.h"
#include "common/shell/win32/started_process.h"

namespace tessaro {

std::intptr_t Win32ShellPlatform::Open(const ShellOpenRequest& request) {
  const HINSTANCE result = ShellExecuteW(reinterpret_cast<HWND>(request.owner), ToWide(request.verb).c_str(),
                                         ToWide(request.file).c_str(), ToWide(request.parameters).c_str(),
                                         ToWide(request.directory).c_str(), SW_SHOWDEFAULT);
  return reinterpret_cast<std::intptr_t>(result);
}

std::unique_ptr<StartedProcess> Win32ShellPlatform::StartProcess(const ProcessStart& start) {
  return StartWin32Process(start);
}

std::unique_ptr<ItemIcon> Win32ShellPlatform::ExtractItemIcon(const std::string& path, std::uint16_t index) {
  IconHandle icon = tessaro::ExtractItemIcon(path, index);
  if (!icon) return nullptr;
  return std::make_unique<Win32ItemIcon>(std::move(icon));
}

bool Win32ShellPlatform::ShowItemMenu(const std::string& path, ShellWindow owner, Point point) {
  return tessaro::ShowItemMenu(path, reinterpret_cast<HWND>(owner), POINT{point.x, point.y});
}

}  // namespace tessaro
