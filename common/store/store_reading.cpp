#include "common/store/store_reading.h"

#include "common/store/list_storage.h"
#include "common/store/save_journal.h"
#include "common/store/settings_operations.h"

namespace tessaro {

StoreReading::StoreReading(KeyTree& tree) : store_(tree) {
  store_.Open(kRootKeyPath);
  RestoreInterruptedSave(store_);
}

void StoreReading::Settings(PanelSettings& s, FieldNames* reached) {
  FieldReader fields(store_, reached);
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

void StoreReading::ClearNeedRefresh() {
  store_.WriteBool("", "NeedRefresh", false);
}

void StoreReading::PanelLists(StoredLists& lists) {
  ReadLists(store_, ListOrder::kPanel, lists);
  if (lists.groups.empty()) lists.groups.push_back(StoredGroup{"Programs", "Programs", {}});
  lists.lastActiveGroup = store_.ReadInteger(kGroups, "LastActiveGroup", lists.lastActiveGroup);
}

void StoreReading::ConfigLists(StoredLists& lists) {
  ReadLists(store_, ListOrder::kConfig, lists);
}

}  // namespace tessaro
