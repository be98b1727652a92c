// Settings trees of random content in the registry, read through the real
// key tree and its name cache: whatever the two programs load from one, they
// save, and the next load reads the same records.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwctype>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/base/text.h"
#include "common/base/win32/wide.h"
#include "common/store/settings_operations.h"
#include "common/store/win32/key_handle.h"
#include "common/store/win32/registry_key_tree.h"
#include "tests/wine/scratch_user_key.h"

namespace tessaro {
namespace {

constexpr const wchar_t* kTestBase = L"Software\\Orvenset\\TessaroRoundTrip";
const std::wstring kRootW = L"Software\\Orvenset\\Tessaro";
constexpr std::string_view kProgramDir = "C:\\Tessaro\\";

class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  std::uint32_t Next() { return engine_(); }
  std::uint32_t Below(std::uint32_t n) { return engine_() % n; }
  bool OneIn(std::uint32_t n) { return Below(n) == 0; }

 private:
  std::mt19937 engine_;
};

// A text in the store's UTF-8 and in the registry's UTF-16, both encoded here
// from code points, so that the store's own conversion is checked against them.
struct Text {
  std::string utf8;
  std::wstring utf16;

  void Append(char32_t c) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | c >> 6);
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | c >> 12);
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | c >> 18);
      utf8 += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    if (c < 0x10000) {
      utf16 += static_cast<wchar_t>(c);
    } else {
      utf16 += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      utf16 += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
};

Text Ascii(const std::string& ascii) {
  Text text;
  for (const char c : ascii) text.Append(static_cast<unsigned char>(c));
  return text;
}

// Any character but NUL (the registry's text ends at the first) and the
// surrogates (no UTF-8 text holds one alone).
char32_t RandomChar(Random& random) {
  switch (random.Below(8)) {
    case 0:
      return 0x01 + random.Below(0x1F);  // controls: tab and line breaks among them
    case 1:
      return 0xA0 + random.Below(0x60);  // the rest of Latin-1
    case 2: {                            // the rest of the basic plane
      const char32_t c = 0x100 + random.Below(0xFFFE - 0x100 - 0x800);
      return c < 0xD800 ? c : c + 0x800;
    }
    case 3:
      return 0x10000 + random.Below(0x100000);  // a surrogate pair in UTF-16
    default:
      return 0x20 + random.Below(0x5F);  // printable ASCII
  }
}

// Mostly short, now and then up to 64 KB of UTF-16.
Text RandomText(Random& random) {
  const std::size_t length = random.OneIn(12) ? random.Below(32767) : random.Below(24);
  Text text;
  while (text.utf16.size() < length) text.Append(RandomChar(random));
  return text;
}

// A number in one of the stored forms. A list count stays small: each entry
// it promises costs registry calls under emulation.
Text NumberText(Random& random, bool count) {
  if (count) return Ascii((random.OneIn(4) ? "+" : "") + std::to_string(random.Below(9)));
  char hex[16];
  switch (random.Below(3)) {
    case 0:
      return Ascii(std::to_string(static_cast<std::int32_t>(random.Next())));
    case 1:
      std::snprintf(hex, sizeof(hex), "0x%X", static_cast<unsigned>(random.Next()));
      return Ascii(hex);
    default:
      return Ascii(std::to_string(static_cast<int>(random.Below(400)) - 100));
  }
}

// A value's path below the settings root.
struct ValuePath {
  std::wstring section;
  std::wstring name;
};

// Every value below key, with its section relative to the root.
void CollectValues(HKEY key, const std::wstring& section, std::vector<ValuePath>& values) {
  std::vector<wchar_t> name(16384);
  for (DWORD i = 0;; ++i) {
    DWORD length = static_cast<DWORD>(name.size());
    if (RegEnumValueW(key, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    values.push_back({section, std::wstring(name.data(), length)});
  }
  for (DWORD i = 0;; ++i) {
    DWORD length = static_cast<DWORD>(name.size());
    if (RegEnumKeyExW(key, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    const std::wstring sub(name.data(), length);
    HKEY raw = nullptr;
    ASSERT_EQ(RegOpenKeyExW(key, sub.c_str(), 0, KEY_READ, &raw), ERROR_SUCCESS);
    const KeyHandle child(raw);
    CollectValues(child.get(), section.empty() ? sub : section + L"\\" + sub, values);
  }
}

// What one program loads: its settings over its own defaults, and its lists.
struct ProgramLoad {
  PanelSettings settings;
  StoredLists lists;

  bool operator==(const ProgramLoad&) const = default;
};

ProgramLoad LoadPanel(KeyTree& tree) {
  ProgramLoad load{PanelDefaults(), {}};
  LoadSettings(tree, load.settings);
  LoadLists(tree, load.lists);
  return load;
}

ProgramLoad LoadConfig(KeyTree& tree) {
  ProgramLoad load{ConfigDefaults(), {}};
  LoadSettings(tree, load.settings);
  LoadConfigLists(tree, load.lists);
  return load;
}

struct BothLoads {
  ProgramLoad panel;
  ProgramLoad config;
};

// A list entry's name or path: often empty or long, which the loaders skip or cut.
std::string ListText(Random& random) {
  return random.OneIn(6) ? std::string() : RandomText(random).utf8;
}

StoredLists RandomLists(Random& random) {
  StoredLists lists;
  lists.folders.resize(random.Below(5));
  for (ListEntry& folder : lists.folders) folder = {ListText(random), ListText(random)};
  lists.groups.resize(random.Below(4));
  for (StoredGroup& group : lists.groups) {
    group.name = ListText(random);
    group.hint = ListText(random);
    group.links.resize(random.Below(4));
    for (ListEntry& link : group.links) link = {ListText(random), ListText(random)};
  }
  return lists;
}

class StoreRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(base_.get(), nullptr); }

  std::wstring Path(const std::wstring& section) const {
    return section.empty() ? kRootW : kRootW + L"\\" + section;
  }
  void SetRaw(const ValuePath& at, DWORD type, const void* data, DWORD size) {
    HKEY raw = nullptr;
    ASSERT_EQ(RegCreateKeyExW(base_.get(), Path(at.section).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &raw, nullptr),
              ERROR_SUCCESS);
    const KeyHandle key(raw);
    ASSERT_EQ(RegSetValueExW(key.get(), at.name.c_str(), 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
  }
  // A value missing already stays missing.
  void DeleteRaw(const ValuePath& at) {
    RegDeleteKeyValueW(base_.get(), Path(at.section).c_str(), at.name.c_str());
  }
  // A text value: REG_SZ or REG_EXPAND_SZ, with or without its closing zero.
  void SetText(const ValuePath& at, const Text& text, Random& random) {
    const DWORD type = random.OneIn(4) ? REG_EXPAND_SZ : REG_SZ;
    const std::size_t units = text.utf16.size() + (random.OneIn(4) ? 0 : 1);
    SetRaw(at, type, text.utf16.c_str(), static_cast<DWORD>(units * sizeof(wchar_t)));
  }

  // A settings tree as the configuration program saves it, then with values
  // changed to random text or numbers, removed, renamed in another case or,
  // when wrongTypes, made REG_DWORD or REG_BINARY (their paths are added to
  // wrongTyped_). Texts written to the values the load takes whole are noted.
  void MakeTree(Random& random, bool wrongTypes) {
    RegDeleteTreeW(base_.get(), nullptr);
    wrongTyped_.clear();
    for (WholeText& text : wholeTexts_) text.written.reset();
    const StoredLists lists = RandomLists(random);
    SaveAll(tree_, ConfigDefaults(), lists, random.OneIn(2), kProgramDir);
    std::vector<ValuePath> values;
    {
      HKEY raw = nullptr;
      ASSERT_EQ(RegOpenKeyExW(base_.get(), kRootW.c_str(), 0, KEY_READ, &raw), ERROR_SUCCESS);
      const KeyHandle root(raw);
      CollectValues(root.get(), L"", values);
    }
    values.push_back({L"Groups", L"LastActiveGroup"});  // the panel's save writes it, this one does not
    for (ValuePath& at : values) {
      const bool count = SameNameIgnoringCase(FromWide(at.name.substr(0, 3)), "Num");
      const std::uint32_t change = random.Below(20);
      if (change < 8) continue;  // as saved
      if (change == 8 || change == 9) {
        DeleteRaw(at);
        continue;
      }
      if (change == 10) {  // another case: names compare without regard to it
        DeleteRaw(at);
        for (wchar_t& c : at.name) c = random.OneIn(2) ? towupper(c) : towlower(c);
      }
      if (change == 11 && wrongTypes) {
        const DWORD number = random.Next();
        SetRaw(at, random.OneIn(2) ? REG_DWORD : REG_BINARY, &number, sizeof(number));
        wrongTyped_.push_back(at);
        continue;
      }
      const Text text = count || change >= 15 ? NumberText(random, count) : RandomText(random);
      SetText(at, text, random);
      for (WholeText& whole : wholeTexts_) {
        if (SameNameIgnoringCase(FromWide(at.section), whole.section) &&
            SameNameIgnoringCase(FromWide(at.name), whole.name)) {
          whole.written = text.utf8;
        }
      }
    }
  }

  // Loads both programs, and when a wrongly typed value stops a load, checks
  // that the error names one of them, gives each a text and loads again.
  BothLoads LoadFixingTypes() {
    try {
      return {LoadPanel(tree_), LoadConfig(tree_)};
    } catch (const TessaroError& error) {
      const std::string message = error.what();
      bool named = false;
      for (const ValuePath& at : wrongTyped_) {
        named = named || SameNameIgnoringCase(message, "Invalid data type for '" + FromWide(at.name) + "'");
      }
      EXPECT_TRUE(named) << message;
    }
    for (const ValuePath& at : wrongTyped_) SetRaw(at, REG_SZ, L"1", 2 * sizeof(wchar_t));
    return {LoadPanel(tree_), LoadConfig(tree_)};
  }

  // The texts the load took whole are the ones written, converted here.
  void ExpectWholeTextsRead(const BothLoads& loaded) {
    for (const WholeText& whole : wholeTexts_) {
      if (!whole.written) continue;
      EXPECT_TRUE(loaded.panel.settings.*whole.field == *whole.written) << whole.name;
      EXPECT_TRUE(loaded.config.settings.*whole.field == *whole.written) << whole.name;
    }
  }

  struct WholeText {
    const char* section;
    const char* name;
    std::string PanelSettings::*field;
    std::optional<std::string> written;
  };

  ScratchUserKey base_{kTestBase};
  RegistryKeyTree tree_{base_.get()};
  std::vector<ValuePath> wrongTyped_;
  std::vector<WholeText> wholeTexts_ = {{"Appearance", "BackBMPName", &PanelSettings::BackBMPName, {}},
                                        {"Clipboard", "HeaderString", &PanelSettings::HeaderString, {}}};
};

TEST_F(StoreRoundTrip, WhatBothProgramsLoadTheySaveAndLoadAgain) {
  const long liveKeys = KeyHandle::LiveCount();
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    Random random(seed);
    for (int round = 0; round < 8; ++round) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", tree " + std::to_string(round));
      MakeTree(random, random.OneIn(3));
      if (HasFatalFailure()) return;
      const BothLoads first = LoadFixingTypes();
      ExpectWholeTextsRead(first);

      // The panel saves its lists with the active group.
      SaveLists(tree_, first.panel.settings, first.panel.lists, first.panel.lists.lastActiveGroup,
                kProgramDir);
      EXPECT_TRUE(LoadPanel(tree_) == first.panel) << "the panel's records";

      // The configuration program saves everything it loaded.
      const bool needRefresh = random.OneIn(2);
      SaveAll(tree_, first.config.settings, first.config.lists, needRefresh, kProgramDir);
      EXPECT_TRUE(LoadConfig(tree_) == first.config) << "the configuration program's records";
      EXPECT_EQ(ReadNeedRefresh(tree_), needRefresh);

      HKEY raw = nullptr;
      const LSTATUS journal = RegOpenKeyExW(base_.get(), Path(L"SaveJournal").c_str(), 0, KEY_READ, &raw);
      const KeyHandle left(journal == ERROR_SUCCESS ? raw : nullptr);
      EXPECT_NE(journal, ERROR_SUCCESS) << "a save left its journal";
    }
  }
  EXPECT_EQ(KeyHandle::LiveCount(), liveKeys);  // every key the store opened is closed
}

}  // namespace
}  // namespace tessaro
