#pragma once
// One read of the settings tree as a program's start makes it: the store is
// opened once, which holds both programs' lock for the whole read; a save cut
// off earlier is finished or dropped once; then the settings and the lists
// come from one state of the tree, never from two saves.
// Each read throws TessaroError where it fails; a failed read leaves the
// others possible.

#include "common/store/key_tree.h"
#include "common/store/panel_settings.h"
#include "common/store/settings_fields.h"
#include "common/store/settings_store.h"
#include "common/store/stored_lists.h"

namespace tessaro {

class StoreReading {
 public:
  // Opens the store and finishes a cut-off save.
  explicit StoreReading(KeyTree& tree);

  // Every scalar setting, each with the value held in settings as default.
  // With `reached`, the names of the fields it got to (the one it stopped at
  // included) are added to it.
  void Settings(PanelSettings& settings, FieldNames* reached = nullptr);
  // NeedRefresh = false: the configuration program's start writes it
  // between the settings and the lists.
  void ClearNeedRefresh();
  // The panel's lists: folders and groups replaced with the stored ones (a
  // "Programs" group when none is stored), LastActiveGroup read with
  // lists.lastActiveGroup as default.
  void PanelLists(StoredLists& lists);
  // The configuration program's lists: "Dir" read before "Nam", no
  // "Programs" group added, lists.lastActiveGroup left alone.
  void ConfigLists(StoredLists& lists);

 private:
  SettingsStore store_;
};

}  // namespace tessaro
