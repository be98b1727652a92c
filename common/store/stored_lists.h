#pragma once
// The lists kept in the settings tree, as plain data: the panel's strips and
// the configuration program's editors build their own objects from it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

// Every stored list (folders, groups, a group's links, clipboard files) holds
// at most this many entries: its count is read as 16 bits, so a longer list
// would load as a short one and its next save would lose the rest.
inline constexpr std::size_t kMaxListEntries = 65535;

// Whether a list of this many entries takes one more.
constexpr bool ListHasRoom(std::size_t entries) {
  return entries < kMaxListEntries;
}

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
