#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <iterator>
#include <string>

#include "common/base/error.h"
#include "common/base/win32/handle.h"
#include "common/base/win32/wide.h"
#include "common/store/clipboard_files.h"
#include "common/store/settings_operations.h"
#include "common/store/win32/key_handle.h"
#include "common/store/win32/registry_key_tree.h"
#include "tests/wine/scratch_user_key.h"

namespace tessaro {
namespace {

// Every test works below a key of its own, so the settings root is
// HKCU\Software\Orvenset\TessaroTest\Software\Orvenset\Tessaro.
constexpr const wchar_t* kTestBase = L"Software\\Orvenset\\TessaroTest";
const std::wstring kRootW = L"Software\\Orvenset\\Tessaro";

class StoreRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(base_.get(), nullptr);
    liveKeys_ = KeyHandle::LiveCount();
  }
  void TearDown() override {
    EXPECT_EQ(KeyHandle::LiveCount(), liveKeys_);  // every key the store opened is closed
  }

  std::wstring Path(const std::wstring& section) const {
    return section.empty() ? kRootW : kRootW + L"\\" + section;
  }
  bool KeyExists(const std::wstring& section) const {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(base_.get(), Path(section).c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) return false;
    RegCloseKey(raw);
    return true;
  }
  void SetRaw(const std::wstring& section, const std::wstring& name, DWORD type, const void* data,
              DWORD size) {
    HKEY raw = nullptr;
    ASSERT_EQ(RegCreateKeyExW(base_.get(), Path(section).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &raw, nullptr),
              ERROR_SUCCESS);
    const KeyHandle key(raw);
    ASSERT_EQ(RegSetValueExW(key.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
  }
  void SetText(const std::wstring& section, const std::wstring& name, const std::wstring& text,
               DWORD type = REG_SZ) {
    SetRaw(section, name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  // The stored type and text of a value; type 0 when missing.
  std::pair<DWORD, std::wstring> Raw(const std::wstring& section, const std::wstring& name) const {
    wchar_t buffer[256] = {};
    DWORD type = 0;
    DWORD size = sizeof(buffer);
    if (RegGetValueW(base_.get(), Path(section).c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type,
                     buffer, &size) != ERROR_SUCCESS) {
      return {0, L""};
    }
    return {type, buffer};
  }

  ScratchUserKey base_{kTestBase};
  long liveKeys_ = 0;
  RegistryKeyTree tree_{base_.get()};
};

TEST_F(StoreRegistry, OpenCreatesTheRootAndReadsCreateNothing) {
  EXPECT_FALSE(KeyExists(L""));
  SettingsStore store(tree_);
  store.Open(kRootKeyPath);
  EXPECT_TRUE(KeyExists(L""));
  EXPECT_EQ(store.ReadString("Groups\\Group7", "Name", "none"), "none");
  EXPECT_EQ(store.ReadInteger("", "Missing", 9), 9);
  EXPECT_FALSE(KeyExists(L"Groups"));
  // What was seen missing is read again after a write.
  store.WriteString("Groups\\Group7", "Name", "Tools");
  EXPECT_EQ(store.ReadString("Groups\\Group7", "Name", "none"), "Tools");
  EXPECT_EQ(store.ReadString("GROUPS\\group7", "NAME", "none"), "Tools");
}

TEST_F(StoreRegistry, WritesRegSzTextFormsAndReadsThemBack) {
  const std::string longText(65536, 'x');
  const std::string unicode = "C:\\Users\\J\xC3\xBCrgen\\\xE6\x97\xA5\xE6\x9C\xAC";
  {
    SettingsStore store(tree_);
    store.Open(kRootKeyPath);
    store.WriteInteger("Appearance", "BackgroundColor", static_cast<std::int32_t>(0x8000000Fu));
    store.WriteBool("Appearance", "OnTop", true);
    store.WriteString("Groups\\Group2", "Name", "");
    store.WriteString("Groups\\Group2", "Item1", unicode);
    store.WriteString("Appearance", "BackBMPName", longText);
    store.WriteString("", "Version", "1.2.1");
  }
  EXPECT_EQ(Raw(L"Appearance", L"BackgroundColor"),
            std::make_pair(DWORD{REG_SZ}, std::wstring(L"-2147483633")));
  EXPECT_EQ(Raw(L"Appearance", L"OnTop"), std::make_pair(DWORD{REG_SZ}, std::wstring(L"1")));
  EXPECT_EQ(Raw(L"", L"Version"), std::make_pair(DWORD{REG_SZ}, std::wstring(L"1.2.1")));
  EXPECT_EQ(Raw(L"Groups\\Group2", L"Item1").second, ToWide(unicode));

  SettingsStore store(tree_);
  store.Open(kRootKeyPath);
  EXPECT_EQ(store.ReadInteger("Appearance", "BackgroundColor", 0), -2147483633);
  EXPECT_TRUE(store.ReadBool("appearance", "ontop", false));  // names ignore case
  EXPECT_EQ(store.ReadString("Groups\\Group2", "Name", "default"), "");
  EXPECT_EQ(store.ReadString("Groups\\Group2", "Item1", ""), unicode);
  EXPECT_EQ(store.ReadString("Appearance", "BackBMPName", ""), longText);
}

// Each value is stored as its text converts, also when it follows a longer
// one, a shorter one or one of other characters; names convert alike.
TEST_F(StoreRegistry, EachWrittenTextIsStoredAsItConvertsWhateverCameBefore) {
  const std::string texts[] = {
      "a rather long plain text, longer than the ones after it",
      "short",
      "",
      "J\xC3\xBCrgen",               // two-byte characters
      "\xE6\x97\xA5\xE6\x9C\xAC x",  // three-byte ones
      "\xF0\x9F\x98\x80 smile",      // one beyond 16 bits: a surrogate pair
      "bad \xFF\xC3 bytes",          // not UTF-8: converted as ToWide converts them
      "plain again",
  };
  {
    SettingsStore store(tree_);
    store.Open(kRootKeyPath);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
      store.WriteString("Groups\\Group1", "Item" + std::to_string(i), texts[i]);
      store.WriteString("Groups\\Group1", "N\xC3\xA4me" + std::to_string(i), texts[i]);
    }
  }
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(i);
    const auto stored = std::make_pair(DWORD{REG_SZ}, ToWide(texts[i]));
    EXPECT_EQ(Raw(L"Groups\\Group1", L"Item" + std::to_wstring(i)), stored);
    EXPECT_EQ(Raw(L"Groups\\Group1", L"N\u00E4me" + std::to_wstring(i)), stored);
  }
}

TEST_F(StoreRegistry, NumberConventionsOnStoredTexts) {
  SetText(L"Appearance", L"AutoHideDelay", L"0x1F4");
  SetText(L"Appearance", L"GroupButWidth", L"abc");
  SetText(L"Appearance", L"MenuButWidth", L"");
  SetText(L"Appearance", L"sbIconSize", L"300");
  SetText(L"Dirs", L"ShellFolder", L"explorer");
  SetText(L"Clipboard", L"HeaderChar", L"#+");
  PanelSettings settings = PanelDefaults();
  LoadSettings(tree_, settings);
  EXPECT_EQ(settings.AutoHideDelay, 500);
  EXPECT_EQ(settings.GroupButWidth, 80);
  EXPECT_EQ(settings.MenuButWidth, 60);
  EXPECT_EQ(settings.sbIconSize, 44);
  EXPECT_EQ(settings.ShellFolder, "explore");
  EXPECT_EQ(settings.HeaderChar, "#");
}

TEST_F(StoreRegistry, OtherValueTypesAreInvalidDataExpandableTextIsText) {
  const DWORD number = 500;
  SetRaw(L"Appearance", L"AutoHideDelay", REG_DWORD, &number, sizeof(number));
  SetRaw(L"Appearance", L"OnTop", REG_BINARY, &number, sizeof(number));
  SetText(L"Appearance", L"BackBMPName", L"%SystemRoot%\\x.bmp", REG_EXPAND_SZ);
  SettingsStore store(tree_);
  store.Open(kRootKeyPath);
  const struct {
    const char* ident;
    bool asText;
  } cases[] = {{"AutoHideDelay", false}, {"AutoHideDelay", true}, {"OnTop", false}};
  for (const auto& c : cases) {
    try {
      if (c.asText) {
        store.ReadString("Appearance", c.ident, "");
      } else {
        store.ReadInteger("Appearance", c.ident, 0);
      }
      ADD_FAILURE() << "no error for " << c.ident;
    } catch (const TessaroError& e) {
      EXPECT_EQ(std::string(e.what()), "Invalid data type for '" + std::string(c.ident) + "'");
    }
  }
  EXPECT_EQ(store.ReadString("Appearance", "BackBMPName", ""), "%SystemRoot%\\x.bmp");
}

TEST_F(StoreRegistry, EraseSectionDeletesTheSubtree) {
  SetText(L"Groups", L"NumGroups", L"1");
  SetText(L"Groups\\Group1", L"Name", L"A");
  SetText(L"Groups\\Group1\\Deeper", L"X", L"1");
  SetText(L"Dirs", L"NumDirs", L"0");
  SettingsStore store(tree_);
  store.Open(kRootKeyPath);
  EXPECT_TRUE(store.EraseSection("Groups"));
  EXPECT_TRUE(store.EraseSection("Items"));  // missing: no failure
  EXPECT_FALSE(KeyExists(L"Groups"));
  EXPECT_TRUE(KeyExists(L"Dirs"));
}

// The key of the section written last is kept for the next value; every
// write still lands in the key the section names now, also after that key
// was erased (alone or with a parent) or another section came between.
TEST_F(StoreRegistry, WritesLandInTheSectionAfterErasesAndSwitches) {
  struct Step {
    const char* erase;  // erased after the first write; null for none
    const char* between;  // a section written between the two writes; null for none
  };
  const Step steps[] = {
      {nullptr, nullptr}, {"Groups\\Group1", nullptr}, {"Groups", nullptr}, {"", nullptr},
      {nullptr, "Groups\\Group2"}, {"Groups", "Groups\\Group2"}, {nullptr, ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.erase ? step.erase : "-") + " / " + (step.between ? step.between : "-"));
    {
      SettingsStore store(tree_);
      store.Open(kRootKeyPath);
      store.WriteString("Groups\\Group1", "Name", "first");
      if (step.erase) store.EraseSection(step.erase);
      if (step.between) store.WriteString(step.between, "Hint", "between");
      store.WriteString("Groups\\Group1", "Item1", "second");
      EXPECT_EQ(store.ReadString("Groups\\Group1", "Item1", "none"), "second");
    }
    EXPECT_EQ(Raw(L"Groups\\Group1", L"Item1"), std::make_pair(DWORD{REG_SZ}, std::wstring(L"second")));
    const bool firstErased = step.erase != nullptr;
    EXPECT_EQ(Raw(L"Groups\\Group1", L"Name").second, firstErased ? L"" : L"first");
    if (step.between) {
      EXPECT_EQ(Raw(ToWide(step.between), L"Hint").second, L"between");
    }
    // The kept key is closed with the store.
    EXPECT_EQ(KeyHandle::LiveCount(), liveKeys_);
    SettingsStore cleanup(tree_);
    cleanup.Open(kRootKeyPath);
    cleanup.EraseSection("");
  }
}

// The other program, in a thread of its own: it opens the store, says so,
// and closes it a moment later, marking that it let go first.
struct OtherProgram {
  HKEY base;
  HANDLE holding;
  std::atomic<bool> letGo{false};
};

DWORD WINAPI HoldTheStoreAMoment(void* param) {
  auto& other = *static_cast<OtherProgram*>(param);
  RegistryKeyTree tree(other.base);
  tree.OpenRoot("Software\\Orvenset\\Tessaro");
  SetEvent(other.holding);
  Sleep(300);
  other.letGo = true;
  tree.CloseRoot();
  return 0;
}

// While one program has the store open (a load or a save), the other's open
// waits until it lets go.
TEST_F(StoreRegistry, AnOpenWaitsWhileTheOtherProgramHasTheStoreOpen) {
  const KernelHandle holding(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  OtherProgram other{base_.get(), holding.get()};
  const KernelHandle thread(CreateThread(nullptr, 0, HoldTheStoreAMoment, &other, 0, nullptr));
  ASSERT_EQ(WaitForSingleObject(holding.get(), 10000), WAIT_OBJECT_0);
  ASSERT_TRUE(tree_.OpenRoot("Software\\Orvenset\\Tessaro"));
  EXPECT_TRUE(other.letGo);
  tree_.CloseRoot();
  WaitForSingleObject(thread.get(), 10000);
}

TEST_F(StoreRegistry, SavesAndLoadsEverythingBack) {
  SetText(L"Dirs", L"Nam5", L"stale");
  SetText(L"Items", L"Old", L"1");
  SetText(L"Clipboard\\Files", L"NumFiles", L"1");
  SetText(L"Clipboard\\Files", L"File1", L"C:\\notes.txt");

  PanelSettings saved = ConfigDefaults();
  saved.PanelTop = true;
  saved.BackgroundColor = static_cast<std::int32_t>(0x8000000Fu);
  saved.sbIconSize = 32;
  saved.MenuFont.Charset = 204;
  saved.GroupFont.Name = "Tahoma";
  saved.ShellFolder = "explore";
  saved.DivideChar = "=";
  StoredLists lists;
  lists.folders = {{"Tools", "C:\\Tools"}, {"Docs", "D:\\Docs"}};
  lists.groups = {{"Office", "Office programs", {{"Edit", "C:\\edit.exe"}}}, {"Web", "Browsers", {}}};
  SaveAll(tree_, saved, lists, true, "C:\\Tessaro\\");

  EXPECT_FALSE(KeyExists(L"Items"));
  EXPECT_EQ(Raw(L"Dirs", L"Nam5").first, 0u);
  EXPECT_EQ(Raw(L"Groups", L"LastActiveGroup").first, 0u);
  EXPECT_EQ(Raw(L"Clipboard\\Files", L"File1").second, L"C:\\notes.txt");
  EXPECT_EQ(Raw(L"", L"ProgramDir").second, L"C:\\Tessaro\\");
  EXPECT_TRUE(ReadNeedRefresh(tree_));

  PanelSettings loaded = PanelDefaults();
  LoadSettings(tree_, loaded);
  EXPECT_EQ(loaded, saved);
  StoredLists configLists;
  LoadConfigLists(tree_, configLists);
  EXPECT_EQ(configLists, lists);

  SaveLists(tree_, saved, lists, 1, "C:\\Tessaro\\");
  StoredLists panelLists;
  LoadLists(tree_, panelLists);
  lists.lastActiveGroup = 1;
  EXPECT_EQ(panelLists, lists);

  std::vector<std::string> files;
  LoadClipboardFiles(tree_, files);
  EXPECT_EQ(files, std::vector<std::string>{"C:\\notes.txt"});
  SaveClipboardFiles(tree_, {"C:\\a.txt", "C:\\b.txt"});
  LoadClipboardFiles(tree_, files);
  EXPECT_EQ(files, (std::vector<std::string>{"C:\\a.txt", "C:\\b.txt"}));
}

TEST_F(StoreRegistry, HugeCountsReadOnlyWhatIsStoredAndCreateNoKeys) {
  SetText(L"Groups", L"NumGroups", L"65535");
  SetText(L"Groups\\Group3", L"Name", L"Tools");
  SetText(L"Groups\\Group3", L"Hint", L"My tools");
  SetText(L"Dirs", L"NumDirs", L"-1");
  SetText(L"Dirs", L"Nam1", L"Docs");
  SetText(L"Dirs", L"Dir1", L"C:\\Docs");
  StoredLists lists;
  LoadLists(tree_, lists);
  ASSERT_EQ(lists.folders.size(), 65535u);  // a missing pair repeats the one before
  EXPECT_EQ(lists.folders.back(), (ListEntry{"Docs", "C:\\Docs"}));
  ASSERT_EQ(lists.groups.size(), 1u);
  EXPECT_EQ(lists.groups[0].name, "Tools");
  EXPECT_FALSE(KeyExists(L"Groups\\Group1"));
  EXPECT_FALSE(KeyExists(L"Groups\\Group65535"));
}

}  // namespace
}  // namespace tessaro
