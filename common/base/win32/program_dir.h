#pragma once
// The running program's file and its folder.

#include <string>

namespace tessaro {

// The full path of the running program's file; empty when it cannot be read.
std::string RunningProgramFile();

// The folder of the running program's file, ending with "\".
std::string RunningProgramDir();

}  // namespace tessaro
