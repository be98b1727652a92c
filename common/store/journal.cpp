#include "common/store/journal.h"

#include <string>

#include "common/base/error.h"

namespace tessaro {
namespace {

// The layout of a journal's content; a journal without this mark is not ours to restore.
constexpr std::string_view kFormat = "1";

// The same tree with every section moved below the journal key; the root is
// the one the outer store has open. It notes a read that finds no text where
// a whole journal has one.
class JournalTree : public KeyTree {
 public:
  JournalTree(KeyTree& inner, std::string_view key, const JournalContent* reader = nullptr)
      : inner_(inner), key_(key), reader_(reader) {}
  bool OpenRoot(std::string_view) override { return true; }
  void CloseRoot() override {}
  StoredValue ReadValue(std::string_view section, std::string_view ident) override {
    StoredValue value = inner_.ReadValue(Moved(section), ident);
    if (value.state != ValueState::kText && !(reader_ && reader_->MayBeMissing(ident))) lacking_ = true;
    return value;
  }
  WriteResult WriteValue(std::string_view section, std::string_view ident, std::string_view text) override {
    return inner_.WriteValue(Moved(section), ident, text);
  }
  bool EraseSection(std::string_view section) override { return inner_.EraseSection(Moved(section)); }
  bool lacking() const { return lacking_; }

 private:
  // The section's path below the journal key; valid until the next call.
  std::string_view Moved(std::string_view section) {
    moved_.assign(key_);
    if (!section.empty()) moved_.append("\\").append(section);
    return moved_;
  }
  KeyTree& inner_;
  std::string_view key_;
  const JournalContent* reader_;
  bool lacking_ = false;
  // Kept from one call to the next: a journal moves the section of every value.
  std::string moved_;
};

bool Holds(KeyTree& tree, std::string_view section, std::string_view ident, std::string_view expected) {
  const StoredValue value = tree.ReadValue(section, ident);
  return value.state == ValueState::kText && value.text == expected;
}

// Drops a journal at a load. One that cannot be erased stays dropped in effect
// (never whole again), and the next write reports it.
void DropJournal(SettingsStore& store, std::string_view key) {
  try {
    ClearJournal(store, key);
  } catch (const TessaroError&) {
  }
}

// Reads a complete journal of this format into content; false when any value
// it reads is missing, of another type or unreadable.
bool ReadWholeJournal(SettingsStore& store, std::string_view key, JournalContent& content) {
  if (!Holds(store.tree(), key, "Complete", "1") || !Holds(store.tree(), key, "Format", kFormat))
    return false;
  JournalTree tree(store.tree(), key, &content);
  SettingsStore journal(tree);
  journal.Open("");
  try {
    content.ReadFrom(journal);
  } catch (const TessaroError&) {
    return false;
  }
  return !tree.lacking();
}

}  // namespace

void WriteJournal(SettingsStore& store, std::string_view key, const JournalContent& content) {
  ClearJournal(store, key);
  store.WriteBool(key, "Started", true);
  JournalTree tree(store.tree(), key);
  SettingsStore journal(tree);
  journal.Open("");
  content.WriteTo(journal);
  store.WriteString(key, "Format", kFormat);
  store.WriteBool(key, "Complete", true);
}

void ClearJournal(SettingsStore& store, std::string_view key) {
  // A kill while the journal is erased, key by key, must not leave a
  // complete mark over part of it.
  if (store.tree().ReadValue(key, "Complete").state != ValueState::kMissing) {
    store.WriteBool(key, "Complete", false);
  }
  if (!store.EraseSection(key)) throw TessaroError("Failed to delete key " + std::string(key));
}

void RestoreJournal(SettingsStore& store, std::string_view key, JournalContent& content) {
  // A journal starts with Started, and the registry erases a key's values only
  // after its subkeys: without Started and Complete nothing of one is left to use.
  if (store.tree().ReadValue(key, "Complete").state == ValueState::kMissing &&
      store.tree().ReadValue(key, "Started").state == ValueState::kMissing) {
    return;
  }
  if (!ReadWholeJournal(store, key, content)) {
    DropJournal(store, key);
    return;
  }
  content.WriteTo(store);
  ClearJournal(store, key);
}

}  // namespace tessaro
