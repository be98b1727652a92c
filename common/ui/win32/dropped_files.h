#pragma once
// The full names of a drop's files and folders, in delivery order, read from
// the system's drop handle.

#include <shellapi.h>
#include <windows.h>

#include <string>
#include <vector>

namespace tessaro {

std::vector<std::string> DroppedFileNames(HDROP drop);

}  // namespace tessaro
