#include "common/store/save_journal.h"

#include <string>
#include <string_view>

#include "common/store/settings_fields.h"

namespace tessaro {
namespace {

constexpr std::string_view kJournal = "SaveJournal";

// The same tree with every section moved below the journal key; the root is
// the one the outer store has open.
class JournalTree : public KeyTree {
 public:
  explicit JournalTree(KeyTree& inner) : inner_(inner) {}
  bool OpenRoot(std::string_view) override { return true; }
  void CloseRoot() override {}
  StoredValue ReadValue(std::string_view section, std::string_view ident) override {
    return inner_.ReadValue(Moved(section), ident);
  }
  WriteResult WriteValue(std::string_view section, std::string_view ident, std::string_view text) override {
    return inner_.WriteValue(Moved(section), ident, text);
  }
  void EraseSection(std::string_view section) override { inner_.EraseSection(Moved(section)); }

 private:
  static std::string Moved(std::string_view section) {
    std::string moved(kJournal);
    if (!section.empty()) moved.append("\\").append(section);
    return moved;
  }
  KeyTree& inner_;
};

// The three sections' content, from their first erase to the active group.
void WriteSections(SettingsStore& store, const ListSections& content) {
  store.EraseSection(kDirs);
  store.EraseSection(kItems);
  store.EraseSection(kGroups);
  FieldWriter fields(store);
  DirsFields(fields, content.settings);
  WriteLists(store, ListOrder::kConfig, content.lists);
  if (content.activeGroup) store.WriteInteger(kGroups, "LastActiveGroup", *content.activeGroup);
}

}  // namespace

void WriteSaveJournal(SettingsStore& store, const ListSections& content) {
  store.EraseSection(kJournal);
  store.WriteBool(kJournal, "Started", true);
  JournalTree tree(store.tree());
  SettingsStore journal(tree);
  journal.Open("");
  WriteSections(journal, content);
  store.WriteBool(kJournal, "Complete", true);
}

void ClearSaveJournal(SettingsStore& store) {
  store.EraseSection(kJournal);
}

void RestoreInterruptedSave(SettingsStore& store) {
  if (!store.ReadBool(kJournal, "Complete", false)) {
    if (store.ReadBool(kJournal, "Started", false)) ClearSaveJournal(store);
    return;
  }
  JournalTree tree(store.tree());
  SettingsStore journal(tree);
  journal.Open("");
  PanelSettings settings = ConfigDefaults();
  FieldReader fields(journal);
  DirsFields(fields, settings);
  StoredLists lists;
  ReadLists(journal, ListOrder::kConfig, lists);
  std::optional<std::int32_t> activeGroup;
  if (!journal.ReadString(kGroups, "LastActiveGroup", "").empty()) {
    activeGroup = journal.ReadInteger(kGroups, "LastActiveGroup", 0);
  }
  WriteSections(store, {settings, lists, activeGroup});
  ClearSaveJournal(store);
}

}  // namespace tessaro
