#pragma once
// A save of the lists erases the sections Dirs, Items and Groups and writes
// them anew, so it goes through the journal (journal.h) kept under the key
// SaveJournal, beside those sections.

#include <cstdint>
#include <optional>

#include "common/store/list_storage.h"
#include "common/store/panel_settings.h"
#include "common/store/settings_store.h"
#include "common/store/stored_lists.h"

namespace tessaro {

// What a save puts into the three sections: the folder-button flags and
// the folder operation (Dirs), the lists, and the active group when given.
struct ListSections {
  const PanelSettings& settings;
  const StoredLists& lists;
  std::optional<std::int32_t> activeGroup;
};

// Writes the sections' new content into the journal and marks it complete;
// store is open at the root. Throws TessaroError, before the sections are
// touched, when an earlier journal cannot be erased or this one written.
void WriteSaveJournal(SettingsStore& store, const ListSections& content);
// The save has ended: the journal goes. Throws TessaroError when it cannot.
void ClearSaveJournal(SettingsStore& store);
// Finishes a save that was cut off; store is open at the root.
void RestoreInterruptedSave(SettingsStore& store);

}  // namespace tessaro
