#pragma once
// The lists kept in the settings tree, as plain data: the panel's strips and
// the configuration program's editors build their own objects from it.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

// A user folder (caption, folder) or a fast link (display name, target).
struct ListEntry {
  std::string name;  // at most 255 characters
  std::string path;  // at most 255 characters

  bool operator==(const ListEntry&) const = default;
};

struct StoredGroup {
  std::string name;  // at most 255 characters
  std::string hint;  // at most 255 characters
  std::vector<ListEntry> links;

  bool operator==(const StoredGroup&) const = default;
};

struct StoredLists {
  std::vector<ListEntry> folders;
  std::vector<StoredGroup> groups;
  // 0-based position of the active group; the panel's loader reads it with the
  // value held here as default.
  std::int32_t lastActiveGroup = 0;

  bool operator==(const StoredLists&) const = default;
};

}  // namespace tessaro
