#include "panel/clipboard/gone_notes.h"

#include <cctype>

namespace tessaro {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// start is upper case with "\" separators; text may have either case and
// "/" for "\".
bool StartsLike(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    const char a =
        IsSeparator(text[i]) ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    if (a != start[i]) return false;
  }
  return true;
}

// "\\server\share\" from "server\share..." (the part after the two leading
// separators), or empty when the share name is missing.
std::string ShareRoot(std::string_view rest) {
  std::size_t end = 0;
  for (int part = 0; part < 2; ++part) {
    const std::size_t start = end;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    if (end == start) return {};
    if (part == 0) ++end;  // the separator between server and share
  }
  std::string root = "\\\\";
  for (const char c : rest.substr(0, end)) root += IsSeparator(c) ? '\\' : c;
  return root + "\\";
}

}  // namespace

std::string VolumeRoot(std::string_view name) {
  if (StartsLike(name, "\\\\?\\UNC\\")) return ShareRoot(name.substr(8));
  if (StartsLike(name, "\\\\?\\") || StartsLike(name, "\\\\.\\")) {
    name.remove_prefix(4);
  } else if (StartsLike(name, "\\\\")) {
    return ShareRoot(name.substr(2));
  }
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))) + ":\\";
  }
  return {};
}

bool GoneNotes::IsGone(const std::string& name) {
  if (files_.Exists(name)) return false;
  const std::string root = VolumeRoot(name);
  if (root.empty()) return true;
  const auto known = present_.find(root);
  if (known != present_.end()) return known->second;
  return present_[root] = files_.VolumePresent(root);
}

}  // namespace tessaro
