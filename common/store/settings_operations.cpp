#include "common/store/settings_operations.h"

#include "common/store/list_storage.h"
#include "common/store/save_journal.h"
#include "common/store/settings_fields.h"

namespace tessaro {

void LoadSettings(KeyTree& tree, PanelSettings& s) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  RestoreInterruptedSave(store);
  FieldReader fields(store);
  fields.Bool(kAppearance, "PanelTop", s.PanelTop);
  fields.Bool(kAppearance, "OnTop", s.OnTop);
  fields.Bool(kAppearance, "NoneBckgrnd", s.NoneBckgrnd);
  fields.Text(kAppearance, "BackBMPName", s.BackBMPName);
  fields.Bool(kAppearance, "3DBorder", s.Border3D);
  fields.Bool(kAppearance, "ShowPanelOnMouseMove", s.ShowPanelOnMouseMove);
  fields.Bool(kAppearance, "AutoHidePanel", s.AutoHidePanel);
  fields.Integer(kAppearance, "AutoHideDelay", s.AutoHideDelay);
  fields.Integer(kAppearance, "BackgroundColor", s.BackgroundColor);
  fields.Bool(kAppearance, "FixedMenuButWidth", s.FixedMenuButWidth);
  fields.Integer(kAppearance, "GroupButWidth", s.GroupButWidth);
  fields.Integer(kAppearance, "MenuButWidth", s.MenuButWidth);
  FontsFields(fields, s);
  fields.Byte(kAppearance, "sbIconSize", s.sbIconSize);
  fields.Bool(kAppearance, "DelayCreate", s.DelayCreate);
  fields.Integer(kAppearance, "DelayIconCreate", s.DelayIconCreate);
  DirsFields(fields, s);
  ClipboardFields(fields, s);
}

void LoadLists(KeyTree& tree, StoredLists& lists) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  RestoreInterruptedSave(store);
  ReadLists(store, ListOrder::kPanel, lists);
  if (lists.groups.empty()) lists.groups.push_back(StoredGroup{"Programs", "Programs", {}});
  lists.lastActiveGroup = store.ReadInteger(kGroups, "LastActiveGroup", lists.lastActiveGroup);
}

void LoadConfigLists(KeyTree& tree, StoredLists& lists) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  RestoreInterruptedSave(store);
  ReadLists(store, ListOrder::kConfig, lists);
}

void SaveFlags(SettingsStore& store, const PanelSettings& s, std::string_view programDir) {
  store.EraseSection(kDirs);
  store.EraseSection(kItems);
  store.EraseSection(kGroups);
  store.WriteString("", "Version", kStoredVersion);
  store.WriteString("", "ProgramDir", programDir);
  store.WriteBool(kAppearance, "PanelTop", s.PanelTop);
  store.WriteBool(kAppearance, "OnTop", s.OnTop);
  store.WriteBool(kAppearance, "AutoHidePanel", s.AutoHidePanel);
  FieldWriter fields(store);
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
             std::string_view programDir) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  WriteSaveJournal(store, {s, lists, std::nullopt});
  SaveFlags(store, s, programDir);
  store.WriteBool("", "NeedRefresh", needRefresh);
  FieldWriter fields(store);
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
  WriteLists(store, ListOrder::kConfig, lists);
  ClipboardFields(fields, s);
  ClearSaveJournal(store);
}

bool ReadNeedRefresh(KeyTree& tree) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  return store.ReadBool("", "NeedRefresh", false);
}

void WriteNeedRefresh(KeyTree& tree, bool needRefresh) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  store.WriteBool("", "NeedRefresh", needRefresh);
}

}  // namespace tessaro
