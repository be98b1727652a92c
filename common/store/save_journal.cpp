#include "common/store/save_journal.h"

#include <string>
#include <string_view>

#include "common/base/error.h"
#include "common/store/settings_fields.h"

namespace tessaro {
namespace {

constexpr std::string_view kJournal = "SaveJournal";
// The layout of the journal's content; a journal without this mark is not ours to restore.
constexpr std::string_view kFormat = "1";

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
  bool EraseSection(std::string_view section) override { return inner_.EraseSection(Moved(section)); }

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

// True when the journal's value is the text expected.
bool JournalHolds(KeyTree& tree, std::string_view section, std::string_view ident,
                  std::string_view expected) {
  const StoredValue value = tree.ReadValue(section, ident);
  return value.state == ValueState::kText && value.text == expected;
}

bool JournalHasText(KeyTree& tree, std::string_view section, std::string_view ident) {
  return tree.ReadValue(section, ident).state == ValueState::kText;
}

// A journal whose save may have been cut off after it touched the sections:
// marked complete, of this format, with both lists' counts.
bool JournalIsWhole(SettingsStore& store, const StoredValue& complete) {
  JournalTree journal(store.tree());
  return complete.state == ValueState::kText && complete.text == "1" &&
         JournalHolds(store.tree(), kJournal, "Format", kFormat) &&
         JournalHasText(journal, kDirs, "NumDirs") && JournalHasText(journal, kGroups, "NumGroups");
}

// Drops a journal at a load. One that cannot be erased stays dropped in effect
// (never whole again), and the next save reports it.
void DropJournal(SettingsStore& store) {
  try {
    ClearSaveJournal(store);
  } catch (const TessaroError&) {
  }
}

}  // namespace

void WriteSaveJournal(SettingsStore& store, const ListSections& content) {
  ClearSaveJournal(store);
  store.WriteBool(kJournal, "Started", true);
  JournalTree tree(store.tree());
  SettingsStore journal(tree);
  journal.Open("");
  WriteSections(journal, content);
  store.WriteString(kJournal, "Format", kFormat);
  store.WriteBool(kJournal, "Complete", true);
}

void ClearSaveJournal(SettingsStore& store) {
  // A kill while the journal is erased, key by key, must not leave a
  // complete mark over part of it.
  if (store.tree().ReadValue(kJournal, "Complete").state != ValueState::kMissing) {
    store.WriteBool(kJournal, "Complete", false);
  }
  if (!store.EraseSection(kJournal)) throw TessaroError("Failed to delete key " + std::string(kJournal));
}

void RestoreInterruptedSave(SettingsStore& store) {
  const StoredValue complete = store.tree().ReadValue(kJournal, "Complete");
  // A journal starts with Started, and the registry erases a key's values only
  // after its subkeys: without Started and Complete nothing of one is left to use.
  if (complete.state == ValueState::kMissing &&
      store.tree().ReadValue(kJournal, "Started").state == ValueState::kMissing) {
    return;
  }
  if (!JournalIsWhole(store, complete)) {
    DropJournal(store);
    return;
  }
  PanelSettings settings = ConfigDefaults();
  StoredLists lists;
  std::optional<std::int32_t> activeGroup;
  try {
    JournalTree tree(store.tree());
    SettingsStore journal(tree);
    journal.Open("");
    FieldReader fields(journal);
    DirsFields(fields, settings);
    ReadLists(journal, ListOrder::kConfig, lists);
    if (!journal.ReadString(kGroups, "LastActiveGroup", "").empty()) {
      activeGroup = journal.ReadInteger(kGroups, "LastActiveGroup", 0);
    }
  } catch (const TessaroError&) {
    // A journal that cannot be read whole is dropped; the sections load as usual.
    DropJournal(store);
    return;
  }
  WriteSections(store, {settings, lists, activeGroup});
  ClearSaveJournal(store);
}

}  // namespace tessaro
