#include "common/store/settings_operations.h"

#include <algorithm>

#include "common/store/list_storage.h"
#include "common/store/save_journal.h"
#include "common/store/settings_fields.h"
#include "common/store/store_reading.h"

namespace tessaro {

void LoadSettings(KeyTree& tree, PanelSettings& s, FieldNames* reached) {
  StoreReading(tree).Settings(s, reached);
}

void LoadLists(KeyTree& tree, StoredLists& lists) {
  StoreReading(tree).PanelLists(lists);
}

void LoadConfigLists(KeyTree& tree, StoredLists& lists) {
  StoreReading(tree).ConfigLists(lists);
}

SaveScope ScopeOfConfigLoad(bool listsReadWhole, const FieldNames* settingsReached) {
  if (!settingsReached) return {listsReadWhole, nullptr};
  FieldNamer dirs;
  PanelSettings unused;
  DirsFields(dirs, unused);
  const bool dirsReached = std::ranges::all_of(
      dirs.names, [&](const std::string& name) { return settingsReached->contains(name); });
  return {listsReadWhole && dirsReached, settingsReached};
}

void SaveFlags(SettingsStore& store, const PanelSettings& s, std::string_view programDir,
               const SaveScope& scope) {
  if (scope.lists) {
    store.EraseSection(kDirs);
    store.EraseSection(kItems);
    store.EraseSection(kGroups);
  }
  store.WriteString("", "Version", kStoredVersion);
  store.WriteString("", "ProgramDir", programDir);
  FieldWriter fields(store, scope.settings);
  fields.Bool(kAppearance, "PanelTop", s.PanelTop);
  fields.Bool(kAppearance, "OnTop", s.OnTop);
  fields.Bool(kAppearance, "AutoHidePanel", s.AutoHidePanel);
  DirsFields(fields, s);
}

void SaveLists(KeyTree& tree, const PanelSettings& settings, const StoredLists& lists,
               std::optional<std::int32_t> activeGroup, std::string_view programDir) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  WriteSaveJournal(store, {settings, lists, activeGroup});
  SaveFlags(store, settings, programDir);
  WriteLists(store, ListOrder::kPanel, lists);
  if (activeGroup) store.WriteInteger(kGroups, "LastActiveGroup", *activeGroup);
  ClearSaveJournal(store);
}

void SaveAll(KeyTree& tree, const PanelSettings& s, const StoredLists& lists, bool needRefresh,
             std::string_view programDir, const SaveScope& scope) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  // Without the lists no section is erased, and each value written stands on its own.
  if (scope.lists) WriteSaveJournal(store, {s, lists, std::nullopt});
  SaveFlags(store, s, programDir, scope);
  store.WriteBool("", "NeedRefresh", needRefresh);
  FieldWriter fields(store, scope.settings);
  fields.Bool(kAppearance, "NoneBckgrnd", s.NoneBckgrnd);
  fields.Text(kAppearance, "BackBMPName", s.BackBMPName);
  fields.Bool(kAppearance, "3DBorder", s.Border3D);
  fields.Bool(kAppearance, "ShowPanelOnMouseMove", s.ShowPanelOnMouseMove);
  fields.Integer(kAppearance, "AutoHideDelay", s.AutoHideDelay);
  fields.Integer(kAppearance, "BackgroundColor", s.BackgroundColor);
  fields.Bool(kAppearance, "FixedMenuButWidth", s.FixedMenuButWidth);
  fields.Integer(kAppearance, "GroupButWidth", s.GroupButWidth);
  fields.Integer(kAppearance, "MenuButWidth", s.MenuButWidth);
  fields.Bool(kAppearance, "DelayCreate", s.DelayCreate);
  fields.Integer(kAppearance, "DelayIconCreate", s.DelayIconCreate);
  fields.Byte(kAppearance, "sbIconSize", s.sbIconSize);
  FontsFields(fields, s);
  if (scope.lists) WriteLists(store, ListOrder::kConfig, lists);
  ClipboardFields(fields, s);
  if (scope.lists) ClearSaveJournal(store);
}

bool ReadNeedRefresh(KeyTree& tree) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  return store.ReadBool("", "NeedRefresh", false);
}

}  // namespace tessaro
