#include "common/shell/win32/started_process.h"

#include <windows.h>

#include "common/base/win32/handle.h"
#include "common/base/win32/wide.h"

namespace tessaro {
namespace {

class Win32StartedProcess : public StartedProcess {
 public:
  Win32StartedProcess(HANDLE process, HANDLE thread) : process_(process), thread_(thread) {}

  // A console program has no input queue: the idle wait then returns at once
  // and the exit wait does the waiting.
  void WaitForInputIdle() override { ::WaitForInputIdle(process_.get(), INFINITE); }
  void WaitForExit() override { WaitForSingleObject(process_.get(), INFINITE); }

 private:
  KernelHandle process_;
  KernelHandle thread_;
};

}  // namespace

std::unique_ptr<StartedProcess> StartWin32Process(const ProcessStart& start) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  if (start.useShowWindow) startup.dwFlags |= STARTF_USESHOWWINDOW;
  if (start.forceOnFeedback) startup.dwFlags |= STARTF_FORCEONFEEDBACK;
  startup.wShowWindow = start.hidden ? SW_HIDE : SW_SHOWNORMAL;
  std::wstring commandLine = ToWide(start.commandLine);  // CreateProcessW may write into it
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                      nullptr, &startup, &info)) {
    return nullptr;
  }
  return std::make_unique<Win32StartedProcess>(info.hProcess, info.hThread);
}

}  // namespace tessaro
