#pragma once
// The loads and saves both programs run on the settings tree. Each opens the
// store at kRootKeyPath and closes it at the end. A failure of the key tree
// stops the operation where it happened and throws TessaroError; what was read
// or written before it stays.

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/store/key_tree.h"
#include "common/store/panel_settings.h"
#include "common/store/settings_fields.h"
#include "common/store/settings_store.h"
#include "common/store/stored_lists.h"

namespace tessaro {

inline constexpr std::string_view kRootKeyPath = "Software\\Orvenset\\Tessaro";
inline constexpr std::string_view kStoredVersion = "1.2.1";

// A read of its own each (StoreReading in store_reading.h, which says what
// each reads): for a program that reads one part of the store at a time.
void LoadSettings(KeyTree& tree, PanelSettings& settings, FieldNames* reached = nullptr);
void LoadLists(KeyTree& tree, StoredLists& lists);
void LoadConfigLists(KeyTree& tree, StoredLists& lists);

// What the configuration program's save may write: the lists only when it
// read them whole, and of the settings only the fields its load reached
// (every field when `settings` is null). The rest stays as it is stored.
struct SaveScope {
  bool lists = true;
  const FieldNames* settings = nullptr;
};

// The lists share their section Dirs with the folder-button settings, which
// are written anew with them: so lists are written only when those were reached.
SaveScope ScopeOfConfigLoad(bool listsReadWhole, const FieldNames* settingsReached);

// The partial save both full saves start with, on an open store: erases Dirs,
// Items and Groups, writes Version, ProgramDir, the three panel flags and Dirs'
// shell-folder choices. programDir ends with a path separator.
void SaveFlags(SettingsStore& store, const PanelSettings& settings, std::string_view programDir,
               const SaveScope& scope = {});

// The panel's full save; LastActiveGroup is written only when a group is active.
// Both full saves keep the lists' sections safe from a kill in the middle
// through the save journal (save_journal.h), and every load first finishes
// a save that was cut off.
void SaveLists(KeyTree& tree, const PanelSettings& settings, const StoredLists& lists,
               std::optional<std::int32_t> activeGroup, std::string_view programDir);

// The configuration program's save behind Apply (lists.lastActiveGroup is not written).
void SaveAll(KeyTree& tree, const PanelSettings& settings, const StoredLists& lists, bool needRefresh,
             std::string_view programDir, const SaveScope& scope = {});

// NeedRefresh of the root key, default false.
bool ReadNeedRefresh(KeyTree& tree);

}  // namespace tessaro
