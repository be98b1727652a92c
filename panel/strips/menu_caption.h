#pragma once
// Menu captions that show a name. Windows takes an "&" in a menu caption as
// the mark of the next letter's accelerator; a name (a file, a folder, a
// group, a path) shows every "&" as written, so each one is doubled.

#include <string>
#include <string_view>

namespace tessaro {

// The caption that shows name as it is.
std::string NameCaption(std::string_view name);

}  // namespace tessaro
