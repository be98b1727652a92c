#pragma once
// Process creation for the shell helpers' StartProgram.

#include <memory>

#include "common/shell/shell_platform.h"

namespace tessaro {

// Creates the process (CreateProcess with no application name, no inherited
// handles, normal priority, this process's environment and directory);
// nothing when that fails.
std::unique_ptr<StartedProcess> StartWin32Process(const ProcessStart& start);

}  // namespace tessaro
