// A save journal of any content beside sections that hold valid lists: the
// values below SaveJournal are any text, of another type, unreadable or
// missing, and whole keys of it may be gone. Every load succeeds and leaves
// no journal behind (a key with neither of its marks is none). The lists read
// are the sections' or the journal's: the sections' whenever the journal is
// not marked complete, the journal's when it stayed as its save wrote it.
// Both programs' loaders read the same lists.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/base/error.h"
#include "common/store/list_storage.h"
#include "common/store/save_journal.h"
#include "common/store/settings_operations.h"
#include "fuzz/fuzzed_values.h"
#include "tests/doubles/memory_key_tree.h"

namespace {

using namespace tessaro;

constexpr const char* kJournal = "SaveJournal";
const char* const kJournalSections[] = {
    "SaveJournal",
    "SaveJournal\\Dirs",
    "SaveJournal\\Groups",
    "SaveJournal\\Groups\\Group1",
    "SaveJournal\\Groups\\Group2",
    "SaveJournal\\Items",
};
const char* const kIdents[] = {"Started",     "Complete",  "Format", "NumDirs",   "Nam1",
                               "Dir1",        "Nam2",      "Dir2",   "NumGroups", "Name",
                               "Hint",        "NumItems",  "Item1",  "Item2",     "LastActiveGroup",
                               "ShellFolder", "Start_menu"};

// A name or path the loaders keep as it is: never empty, far below 255 characters.
std::string ConsumeName(FuzzedDataProvider& input) {
  return "n" + input.ConsumeRandomLengthString(16);
}

StoredLists ConsumeLists(FuzzedDataProvider& input) {
  StoredLists lists;
  lists.folders.resize(input.ConsumeIntegralInRange(0, 3));
  for (ListEntry& folder : lists.folders) folder = {ConsumeName(input), ConsumeName(input)};
  lists.groups.resize(input.ConsumeIntegralInRange(0, 3));
  for (StoredGroup& group : lists.groups) {
    group.name = ConsumeName(input);
    group.hint = ConsumeName(input);
    group.links.resize(input.ConsumeIntegralInRange(0, 3));
    for (ListEntry& link : group.links) link = {ConsumeName(input), ConsumeName(input)};
  }
  return lists;
}

// One change below the journal key.
void ChangeJournal(MemoryKeyTree& tree, FuzzedDataProvider& input) {
  const char* section = input.PickValueInArray(kJournalSections);
  const std::string ident = FuzzedIdent(input, kIdents);
  switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
      tree.RemoveValue(section, ident);
      break;
    case 1:
      tree.OpenRoot(kRootKeyPath);
      tree.EraseSection(section);
      tree.CloseRoot();
      break;
    default:
      SetFuzzedValue(tree, input, section, ident, 3, 64);
  }
}

// The lists the journal holds, read as a restore reads them; nullopt when
// there is no journal or it cannot be read.
std::optional<StoredLists> JournalLists(MemoryKeyTree& tree) {
  if (!tree.HasSection(kJournal)) return std::nullopt;
  SettingsStore journal(tree);
  journal.Open(std::string(kRootKeyPath) + "\\" + kJournal);
  StoredLists lists;
  try {
    ReadLists(journal, ListOrder::kConfig, lists);
  } catch (const TessaroError&) {
    return std::nullopt;
  }
  return lists;
}

// Whether the journal key holds a Started or Complete mark of any type. A
// key with neither is no journal to the loads, which leave it as it is.
bool Marked(MemoryKeyTree& tree) {
  tree.OpenRoot(kRootKeyPath);
  const bool marked = tree.ReadValue(kJournal, "Started").state != ValueState::kMissing ||
                      tree.ReadValue(kJournal, "Complete").state != ValueState::kMissing;
  tree.CloseRoot();
  return marked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const PanelSettings settings = ConfigDefaults();
  const StoredLists sections = ConsumeLists(input);
  MemoryKeyTree tree;
  SaveAll(tree, settings, sections, false, "C:\\");

  std::optional<StoredLists> written;
  if (input.ConsumeBool()) {
    written = ConsumeLists(input);
    SettingsStore store(tree);
    store.Open(kRootKeyPath);
    WriteSaveJournal(store, {settings, *written, std::nullopt});
  }
  const bool changed = input.remaining_bytes() > 0;
  while (input.remaining_bytes() > 0) ChangeJournal(tree, input);
  const std::optional<StoredLists> journal = JournalLists(tree);
  const bool complete = tree.Text(kJournal, "Complete") == "1";
  const bool marked = Marked(tree);

  // A load that throws ends the run as a crash.
  PanelSettings loaded = PanelDefaults();
  LoadSettings(tree, loaded);
  if (marked && tree.HasSection(kJournal)) std::abort();
  StoredLists panelLists;
  StoredLists configLists;
  LoadLists(tree, panelLists);
  LoadConfigLists(tree, configLists);

  const bool fromSections = configLists == sections;
  if (!fromSections && !(journal && configLists == *journal)) std::abort();
  if (!complete && !fromSections) std::abort();
  if (written && !changed && configLists != *written) std::abort();

  // The panel's loader reads the same lists, with its "Programs" group when none is stored.
  if (panelLists.folders != configLists.folders) std::abort();
  const bool programsOnly = panelLists.groups.size() == 1 && panelLists.groups[0].name == "Programs";
  if (panelLists.groups != configLists.groups && !(configLists.groups.empty() && programsOnly)) std::abort();
  return 0;
}
