#include "common/store/save_journal.h"

#include <string_view>

#include "common/store/journal.h"
#include "common/store/settings_fields.h"

namespace tessaro {
namespace {

constexpr std::string_view kJournal = "SaveJournal";
constexpr std::string_view kActiveGroup = "LastActiveGroup";

// The three sections' content, from their first erase to the active group.
class SectionsContent final : public JournalContent {
 public:
  // The content a save writes.
  explicit SectionsContent(const ListSections& content) : content_(content) {}
  // Empty, to read a journal into.
  SectionsContent() : content_{read_.settings, read_.lists, std::nullopt} {}
  SectionsContent(const SectionsContent&) = delete;
  SectionsContent& operator=(const SectionsContent&) = delete;

  void WriteTo(SettingsStore& store) const override {
    store.EraseSection(kDirs);
    store.EraseSection(kItems);
    store.EraseSection(kGroups);
    FieldWriter fields(store);
    DirsFields(fields, content_.settings);
    WriteLists(store, ListOrder::kConfig, content_.lists);
    if (content_.activeGroup) store.WriteInteger(kGroups, kActiveGroup, *content_.activeGroup);
  }

  void ReadFrom(SettingsStore& store) override {
    FieldReader fields(store);
    DirsFields(fields, read_.settings);
    ReadLists(store, ListOrder::kConfig, read_.lists);
    if (!store.ReadString(kGroups, kActiveGroup, "").empty()) {
      content_.activeGroup = store.ReadInteger(kGroups, kActiveGroup, 0);
    }
  }

  // A save without an active group writes none.
  bool MayBeMissing(std::string_view ident) const override { return ident == kActiveGroup; }

 private:
  struct Records {
    PanelSettings settings = ConfigDefaults();
    StoredLists lists;
  } read_;
  ListSections content_;
};

}  // namespace

void WriteSaveJournal(SettingsStore& store, const ListSections& content) {
  WriteJournal(store, kJournal, SectionsContent(content));
}

void ClearSaveJournal(SettingsStore& store) {
  ClearJournal(store, kJournal);
}

void RestoreInterruptedSave(SettingsStore& store) {
  SectionsContent content;
  RestoreJournal(store, kJournal, content);
}

}  // namespace tessaro
