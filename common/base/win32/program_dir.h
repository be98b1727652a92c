#pragma once
// The folder of the running program's file, ending with "\".

#include <string>

namespace tessaro {

std::string RunningProgramDir();

}  // namespace tessaro
