#pragma once
// The groups of fast links as the Icons page edits them: each group a name,
// a hint and two lists of equal length, the links' paths and display names.

#include <string>
#include <vector>

#include "common/store/stored_lists.h"

namespace tessaro {

struct TGroup {
  std::string Name;  // at most 255 characters
  std::string Hint;  // at most 255 characters
  std::vector<std::string> Paths;
  std::vector<std::string> Names;

  // Appends a link; name and path are cut to 255 characters. False, and
  // nothing appended, when the group already holds kMaxListEntries links.
  bool AddItem(const std::string& name, const std::string& path);
  // Removes link index (nothing for an index outside the list).
  void DeleteItem(int index);
  int Count() const { return static_cast<int>(Paths.size()); }
};

class TGroupList {
 public:
  std::vector<TGroup> Groups;

  // Appends a group with no links (the Icons page checks that one more fits).
  void Add(const std::string& name, const std::string& hint);
  // Removes group index with its links (nothing for an index outside the list).
  void Delete(int index);
  int Count() const { return static_cast<int>(Groups.size()); }
  // The group at index; null outside the list.
  TGroup* At(int index);

  // From and to the lists the store reads and writes.
  void Assign(const std::vector<StoredGroup>& stored);
  std::vector<StoredGroup> ToStored() const;
};

}  // namespace tessaro
