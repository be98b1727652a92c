// Loading settings and lists from a key tree of any content: values of any
// text, of another type or unreadable, in the sections the programs read and
// in the save journal; every load ends, and what it read saves and loads
// back the same.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/base/error.h"
#include "common/store/settings_operations.h"
#include "fuzz/fuzzed_values.h"
#include "tests/doubles/memory_key_tree.h"

namespace {

const char* const kSections[] = {"",
                                 "Appearance",
                                 "Fonts",
                                 "Clipboard",
                                 "Dirs",
                                 "Groups",
                                 "Groups\\Group1",
                                 "Groups\\Group2",
                                 "Groups\\Group3",
                                 "SaveJournal",
                                 "SaveJournal\\Dirs",
                                 "SaveJournal\\Groups",
                                 "SaveJournal\\Groups\\Group1"};
const char* const kIdents[] = {"NumDirs",      "Nam1",       "Dir1",        "Nam2",
                               "Dir2",         "NumGroups",  "Name",        "Hint",
                               "NumItems",     "Item1",      "Item2",       "LastActiveGroup",
                               "Complete",     "Started",    "ShellFolder", "PanelTop",
                               "MenuButWidth", "sbIconSize", "clbMaxSize",  "HeaderChar"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaro;
  FuzzedDataProvider input(data, size);
  MemoryKeyTree tree;
  while (input.remaining_bytes() > 0) {
    const char* section = input.PickValueInArray(kSections);
    SetFuzzedValue(tree, input, section, FuzzedIdent(input, kIdents), 10, 300);
  }
  PanelSettings settings = PanelDefaults();
  StoredLists lists;
  StoredLists configLists;
  try {
    LoadSettings(tree, settings);
    LoadLists(tree, lists);
    LoadConfigLists(tree, configLists);
  } catch (const TessaroError&) {
    return 0;  // a value that cannot be read stops the load with its message
  }
  MemoryKeyTree saved;
  SaveAll(saved, settings, configLists, false, "C:\\");
  StoredLists again;
  LoadConfigLists(saved, again);
  if (again.folders != configLists.folders || again.groups != configLists.groups) std::abort();
  return 0;
}
