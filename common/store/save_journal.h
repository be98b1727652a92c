#pragma once
// A save of the lists erases the sections Dirs, Items and Groups and writes
// them anew; a program killed in between would lose every folder button,
// group and link. So the new content of those sections is first written
// whole below the journal key (SaveJournal, beside them), then given its
// format mark and marked complete, and the journal is erased only once the
// save has ended. A start that finds a whole journal (complete, of this
// format, with both lists' counts) writes its content into the sections
// again; any other journal (cut off while it was written or erased, or one
// that cannot be read) is dropped and the sections stay as they are. Erasing
// the journal takes many steps, so its complete mark is taken back first.
// After a save that ended the tree holds the sections exactly as before, and
// no journal.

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
// Finishes a save that was cut off (see above); store is open at the root.
void RestoreInterruptedSave(SettingsStore& store);

}  // namespace tessaro
