#pragma once
// How the shell helpers cut a path: the folder part runs up to and including
// the last "\" or ":", the name part is the rest. The cut works on the text as
// given, so a path wrapped in double quotes keeps its opening quote in the
// folder part and its closing quote in the name part.

#include <string>
#include <string_view>

namespace tessaro {

struct ItemPath {
  std::string folder;  // up to and including the last "\" or ":"; empty if none
  std::string name;    // everything after it
};

ItemPath SplitItemPath(std::string_view path);

// Whether a name part is a file-system pattern ("*" or "?").
bool HasWildcard(std::string_view name);

}  // namespace tessaro
