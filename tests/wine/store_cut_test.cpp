// The lists in the real registry survive a save, a restore or the clipboard
// file list's save cut off at any step, and two programs' loads and saves
// at once. Erasing a subtree is done here key by key and value by value
// with the registry's own calls, so a cut can land between any two of them,
// as it can inside the registry's erase of a tree.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/base/win32/handle.h"
#include "common/base/win32/wide.h"
#include "common/store/clipboard_files.h"
#include "common/store/settings_operations.h"
#include "common/store/win32/key_handle.h"
#include "common/store/win32/registry_key_tree.h"
#include "tests/doubles/cut_key_tree.h"
#include "tests/doubles/old_and_new_lists.h"
#include "tests/wine/scratch_user_key.h"

namespace tessaro {
namespace {

constexpr const wchar_t* kTestBase = L"Software\\Orvenset\\TessaroCutTest";

// The registry tree cut off after a number of changes. Each value deleted
// and each key deleted by an erase is one change.
class CutRegistryTree : public CutKeyTree<RegistryKeyTree> {
 public:
  CutRegistryTree(HKEY base, int changesLeft, Cut cut) : CutKeyTree(base, changesLeft, cut), base_(base) {}

  bool OpenRoot(std::string_view rootPath) override {
    if (!inner_.OpenRoot(rootPath)) return false;
    HKEY raw = nullptr;
    RegOpenKeyExW(base_, ToWide(rootPath).c_str(), 0, KEY_ALL_ACCESS, &raw);
    root_.reset(raw);
    return true;
  }
  void CloseRoot() override {
    root_.reset();
    inner_.CloseRoot();
  }
  bool EraseSection(std::string_view section) override {
    if (!EraseStepwise(ToWide(section))) return CutEraseResult();
    // Nothing is left to delete: this only lets the tree forget what it had listed.
    return inner_.EraseSection(section);
  }

 private:
  // Deletes the subkeys (deepest first), then the values, then the key.
  bool EraseStepwise(const std::wstring& section) {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(root_.get(), section.c_str(), 0, KEY_ALL_ACCESS, &raw) != ERROR_SUCCESS) return true;
    const KeyHandle key(raw);
    for (const std::wstring& child : Names(key.get(), RegEnumKeyW)) {
      if (!EraseStepwise(section.empty() ? child : section + L"\\" + child)) return false;
    }
    for (const std::wstring& value : Names(key.get(), EnumValueName)) {
      if (!Pass()) return false;
      RegDeleteValueW(key.get(), value.c_str());
    }
    if (section.empty()) return true;
    if (!Pass()) return false;
    return RegDeleteKeyW(root_.get(), section.c_str()) == ERROR_SUCCESS;
  }
  static LONG WINAPI EnumValueName(HKEY key, DWORD index, wchar_t* name, DWORD size) {
    return RegEnumValueW(key, index, name, &size, nullptr, nullptr, nullptr, nullptr);
  }
  template <class Enum>
  static std::vector<std::wstring> Names(HKEY key, Enum enumerate) {
    std::vector<std::wstring> names;
    wchar_t name[256];
    for (DWORD i = 0; enumerate(key, i, name, 256) == ERROR_SUCCESS; ++i) names.emplace_back(name);
    return names;
  }

  HKEY base_;
  KeyHandle root_;
};

struct Stored {
  StoredLists lists;
  std::string shellFolder;
  bool operator==(const Stored&) const = default;
};

PanelSettings SettingsWith(const char* shellFolder) {
  PanelSettings s = ConfigDefaults();
  s.ShellFolder = shellFolder;
  return s;
}

const StoredLists kOtherLists{
    .folders = {},
    .groups = {{"Office", "Office", {{"Sheet", "C:\\sheet.exe"}, {"Text", "C:\\text.exe"}}}},
    .lastActiveGroup = 0,
};
const Stored kOld{kOldLists, "open"};
const Stored kNew{kNewLists, "explore"};
const Stored kOther{kOtherLists, "find"};

void SavePanel(KeyTree& tree, const Stored& stored) {
  SaveLists(tree, SettingsWith(stored.shellFolder.c_str()), stored.lists, stored.lists.lastActiveGroup,
            "C:\\T\\");
}

// What a start reads: the settings, then the lists as the panel reads them.
Stored StartAndRead(KeyTree& tree) {
  PanelSettings s = ConfigDefaults();
  LoadSettings(tree, s);
  Stored stored;
  LoadLists(tree, stored.lists);
  stored.shellFolder = s.ShellFolder;
  return stored;
}

std::string Describe(const Stored& stored) {
  std::string text = stored.shellFolder + ":";
  for (const StoredGroup& group : stored.lists.groups)
    text += " " + group.name + "/" + std::to_string(group.links.size());
  return text;
}

class StoreCut : public ::testing::Test {
 protected:
  // A fresh settings tree holding the old lists.
  void Reset() {
    RegDeleteTreeW(base_.get(), L"Software");
    RegistryKeyTree tree(base_.get());
    SavePanel(tree, kOld);
  }
  Stored ReadBack() {
    RegistryKeyTree tree(base_.get());
    return StartAndRead(tree);
  }
  // The number of changes the operation makes when nothing cuts it.
  int ChangesOf(const std::function<void(KeyTree&)>& operation) {
    Reset();
    CutRegistryTree counting(base_.get(), 1 << 30, Cut::Kill);
    operation(counting);
    return counting.changes();
  }
  // Runs the check once for every cut: killed, then failing, after each
  // number of changes from none to the last.
  static void ForEveryCut(int last, const std::function<void(Cut, int)>& check) {
    for (const Cut cut : {Cut::Kill, Cut::Fail}) {
      for (int left = 0; left <= last; ++left) {
        SCOPED_TRACE((cut == Cut::Kill ? "killed after " : "failing after ") + std::to_string(left));
        check(cut, left);
      }
    }
  }

  ScratchUserKey base_{kTestBase};
};

TEST_F(StoreCut, ASaveCutAtAnyStepLeavesTheOldOrTheNewLists) {
  const int changes = ChangesOf([](KeyTree& tree) { SavePanel(tree, kNew); });
  ASSERT_GT(changes, 40);
  ForEveryCut(changes, [&](Cut cut, int left) {
    Reset();
    CutRegistryTree tree(base_.get(), left, cut);
    try {
      SavePanel(tree, kNew);
    } catch (const TessaroError&) {
    }
    const Stored after = ReadBack();
    EXPECT_TRUE(after == kOld || after == kNew) << Describe(after);
    if (left == changes) {
      EXPECT_EQ(after, kNew);
    }
  });
}

// Killed right after the journal was marked complete, then the start that
// finishes the save is cut at each of its steps: the next start still
// finds the new lists.
TEST_F(StoreCut, ARestoreCutAtAnyStepIsFinishedByTheNextStart) {
  const int saveChanges = ChangesOf([](KeyTree& tree) { SavePanel(tree, kNew); });
  // The journal's changes: count them on a save killed before it touches the sections.
  int journalChanges = 0;
  for (int left = 1; left <= saveChanges && journalChanges == 0; ++left) {
    Reset();
    CutRegistryTree tree(base_.get(), left, Cut::Kill);
    SavePanel(tree, kNew);
    RegistryKeyTree reader(base_.get());
    reader.OpenRoot("Software\\Orvenset\\Tessaro");
    const StoredValue complete = reader.ReadValue("SaveJournal", "Complete");
    reader.CloseRoot();
    if (complete.state == ValueState::kText && complete.text == "1") journalChanges = left;
  }
  ASSERT_GT(journalChanges, 0);
  const auto leaveWholeJournal = [&] {
    Reset();
    CutRegistryTree tree(base_.get(), journalChanges, Cut::Kill);
    SavePanel(tree, kNew);
  };
  leaveWholeJournal();
  CutRegistryTree counting(base_.get(), 1 << 30, Cut::Kill);
  EXPECT_EQ(StartAndRead(counting), kNew);
  ASSERT_GT(counting.changes(), 20);
  ForEveryCut(counting.changes() - 1, [&](Cut cut, int left) {
    leaveWholeJournal();
    CutRegistryTree tree(base_.get(), left, cut);
    try {
      StartAndRead(tree);
    } catch (const TessaroError&) {
    }
    EXPECT_EQ(ReadBack(), kNew);
  });
}

TEST_F(StoreCut, AClipboardFileListSaveCutAtAnyStepLeavesTheOldOrTheNewList) {
  const std::vector<std::string> oldFiles{"C:\\notes.txt", "C:\\todo.txt", "D:\\log.txt"};
  const std::vector<std::string> newFiles{"E:\\ideas.txt"};
  const auto reset = [&] {
    RegDeleteTreeW(base_.get(), L"Software");
    RegistryKeyTree tree(base_.get());
    SaveClipboardFiles(tree, oldFiles);
  };
  reset();
  CutRegistryTree counting(base_.get(), 1 << 30, Cut::Kill);
  SaveClipboardFiles(counting, newFiles);
  ForEveryCut(counting.changes(), [&](Cut cut, int left) {
    reset();
    CutRegistryTree tree(base_.get(), left, cut);
    try {
      SaveClipboardFiles(tree, newFiles);
    } catch (const TessaroError&) {
    }
    RegistryKeyTree reader(base_.get());
    std::vector<std::string> files;
    LoadClipboardFiles(reader, files);
    EXPECT_TRUE(files == oldFiles || files == newFiles) << files.size() << " files";
  });
}

// The other program, on a thread of its own with its own registry tree:
// a start that reads, or a save of other lists.
struct OtherProgram {
  HKEY base;
  bool saves;
  Stored read;
  bool failed = false;
};

DWORD WINAPI RunOtherProgram(void* param) {
  auto* other = static_cast<OtherProgram*>(param);
  try {
    RegistryKeyTree tree(other->base);
    if (other->saves) {
      SavePanel(tree, kOther);
    } else {
      other->read = StartAndRead(tree);
    }
  } catch (const TessaroError&) {
    other->failed = true;
  }
  return 0;
}

// Runs the other program when the save has made a number of changes, and
// gives it a moment to run before the save goes on.
class InterleavingTree : public CutRegistryTree {
 public:
  InterleavingTree(HKEY base, int at, OtherProgram& other)
      : CutRegistryTree(base, 1 << 30, Cut::Kill), at_(at), other_(other) {}
  void Join() {
    if (thread_) WaitForSingleObject(thread_.get(), 60000);
  }

 private:
  void BeforeChange(int step) override {
    if (step != at_ || thread_) return;
    thread_.reset(CreateThread(nullptr, 0, RunOtherProgram, &other_, 0, nullptr));
    WaitForSingleObject(thread_.get(), 20);
  }
  int at_;
  OtherProgram& other_;
  KernelHandle thread_;
};

// The other program starting at any step of a save waits for it: a start
// then reads the new lists, and a save of its own comes after it whole.
TEST_F(StoreCut, TheOtherProgramAtAnyStepOfASaveNeverLosesOrMixesLists) {
  const int changes = ChangesOf([](KeyTree& tree) { SavePanel(tree, kNew); });
  for (const bool otherSaves : {false, true}) {
    for (int at = 0; at < changes; ++at) {
      SCOPED_TRACE(std::string(otherSaves ? "a save" : "a start") + " at step " + std::to_string(at));
      Reset();
      OtherProgram other{base_.get(), otherSaves, {}};
      {
        InterleavingTree tree(base_.get(), at, other);
        SavePanel(tree, kNew);
        tree.Join();
      }
      EXPECT_FALSE(other.failed);
      if (otherSaves) {
        EXPECT_EQ(ReadBack(), kOther) << Describe(ReadBack());
      } else {
        EXPECT_EQ(other.read, kNew) << Describe(other.read);
        EXPECT_EQ(ReadBack(), kNew);
      }
    }
  }
}

}  // namespace
}  // namespace tessaro
