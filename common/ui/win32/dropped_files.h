#pragma once
// The full names of a drop's files and folders, in delivery order, read from
// the system's drop handle.

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>
#include <vector>

namespace tessaro {

std::vector<std::string> DroppedFileNames(HDROP drop);

}  // namespace tessaro
