#pragma once
// Reading and writing the user folders and the groups with their links on an
// open store. The two programs differ only in the order of the values.

#include "common/store/settings_store.h"
#include "common/store/stored_lists.h"

namespace tessaro {

enum class ListOrder {
  kPanel,   // "Nam" before "Dir" and "Item"
  kConfig,  // "Dir" before "Nam" when reading and writing, "Item" before "Nam" when writing
};

// Replaces folders and groups with the stored ones (lastActiveGroup untouched).
void ReadLists(SettingsStore& store, ListOrder order, StoredLists& lists);
// Writes NumDirs with the folders, then NumGroups with the groups and links.
void WriteLists(SettingsStore& store, ListOrder order, const StoredLists& lists);

}  // namespace tessaro
