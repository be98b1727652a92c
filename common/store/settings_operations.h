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

// Reads every scalar setting, each with the value held in settings as default.
// With `reached`, the names of the fields it got to (the one it stopped at
// included) are added to it.
void LoadSettings(KeyTree& tree, PanelSettings& settings, FieldNames* reached = nullptr);

// The panel's list loader: replaces folders and groups with the stored ones
// (a "Programs" group when none is stored) and reads LastActiveGroup with
// lists.lastActiveGroup as default.
void LoadLists(KeyTree& tree, StoredLists& lists);
// The configuration program's list loader: reads "Dir" before "Nam", adds no
// "Programs" group and leaves lists.lastActiveGroup alone.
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
// The configuration program writes false at start.
void WriteNeedRefresh(KeyTree& tree, bool needRefresh);

}  // namespace tessaro
