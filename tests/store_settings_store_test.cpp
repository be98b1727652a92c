#include <gtest/gtest.h>

#include <functional>

#include "common/base/error.h"
#include "common/store/settings_store.h"
#include "tests/doubles/memory_key_tree.h"
#include "tests/doubles/recording_key_tree.h"

namespace tessaro {
namespace {

constexpr const char* kRoot = "Software\\Orvenset\\Tessaro";

class StoreSettingsStore : public ::testing::Test {
 protected:
  StoreSettingsStore() { store.Open(kRoot); }
  MemoryKeyTree tree;
  SettingsStore store{tree};
};

TEST(StoreOpen, CreatesTheRootKeyAndClosesItAtTheEnd) {
  MemoryKeyTree memory;
  RecordingKeyTree tree(memory);
  EXPECT_FALSE(memory.HasSection(""));
  {
    SettingsStore store(tree);
    store.Open(kRoot);
    EXPECT_TRUE(memory.HasSection(""));
    EXPECT_TRUE(memory.IsOpen());
  }
  EXPECT_FALSE(memory.IsOpen());
  EXPECT_EQ(tree.Log(), (std::vector<std::string>{"open Software\\Orvenset\\Tessaro", "close"}));
}

TEST(StoreOpen, FailureIsTheCreateKeyError) {
  MemoryKeyTree tree;
  tree.FailOpening();
  SettingsStore store(tree);
  try {
    store.Open(kRoot);
    FAIL() << "no error";
  } catch (const TessaroError& e) {
    EXPECT_STREQ(e.what(), "Failed to create key Software\\Orvenset\\Tessaro");
  }
}

TEST_F(StoreSettingsStore, ReadStringReturnsStoredTextEvenWhenEmpty) {
  tree.SetText("Appearance", "BackBMPName", "");
  tree.SetText("Appearance", "Name", "C:\\x.bmp");
  tree.SetText("", "Top", "root value");
  EXPECT_EQ(store.ReadString("Appearance", "BackBMPName", "default"), "");
  EXPECT_EQ(store.ReadString("Appearance", "name", "default"), "C:\\x.bmp");  // names ignore case
  EXPECT_EQ(store.ReadString("", "Top", "default"), "root value");
  EXPECT_EQ(store.ReadString("Appearance", "Missing", "default"), "default");
  EXPECT_EQ(store.ReadString("NoSection", "Name", "default"), "default");
}

TEST(StoreReadNumbers, IntegerAndBoolFollowTheTextForms) {
  struct Case {
    const char* stored;    // nullptr: value missing
    std::int32_t integer;  // read with default 42
    bool boolFromFalse;    // read with default false
    bool boolFromTrue;     // read with default true
  };
  const Case cases[] = {
      {nullptr, 42, false, true},      {"", 42, false, true},
      {"abc", 42, false, true},        {"0x1F4", 500, true, true},
      {"0", 0, false, false},          {"1", 1, true, true},
      {"-1", -1, true, true},          {"2", 2, true, true},
      {"0x", 42, false, true},         {"-2147483633", -2147483633, true, true},
      {"4294967296", 42, false, true},
  };
  for (const auto& c : cases) {
    MemoryKeyTree memory;
    if (c.stored) memory.SetText("Appearance", "Value", c.stored);
    SettingsStore s(memory);
    s.Open(kRoot);
    const std::string label = c.stored ? c.stored : "(missing)";
    EXPECT_EQ(s.ReadInteger("Appearance", "Value", 42), c.integer) << label;
    EXPECT_EQ(s.ReadBool("Appearance", "Value", false), c.boolFromFalse) << label;
    EXPECT_EQ(s.ReadBool("Appearance", "Value", true), c.boolFromTrue) << label;
  }
}

TEST_F(StoreSettingsStore, WritesTextFormsAndCreatesNestedSections) {
  store.WriteInteger("Appearance", "BackgroundColor", static_cast<std::int32_t>(0x8000000Fu));
  store.WriteInteger("Appearance", "Zero", 0);
  store.WriteBool("Appearance", "OnTop", true);
  store.WriteBool("Appearance", "PanelTop", false);
  store.WriteString("Groups\\Group3", "Name", "Tools");
  store.WriteString("", "Version", "1.2.1");
  EXPECT_EQ(tree.Text("Appearance", "BackgroundColor"), "-2147483633");
  EXPECT_EQ(tree.Text("Appearance", "Zero"), "0");
  EXPECT_EQ(tree.Text("Appearance", "OnTop"), "1");
  EXPECT_EQ(tree.Text("Appearance", "PanelTop"), "0");
  EXPECT_TRUE(tree.HasSection("Groups"));
  EXPECT_EQ(tree.Text("Groups\\Group3", "Name"), "Tools");
  EXPECT_EQ(tree.Text("", "Version"), "1.2.1");
}

TEST_F(StoreSettingsStore, EraseSectionDeletesTheWholeSubtreeOnly) {
  tree.SetText("Groups", "NumGroups", "2");
  tree.SetText("Groups\\Group1", "Name", "A");
  tree.SetText("Groups\\Group1\\Deeper", "X", "1");
  tree.SetText("Dirs", "NumDirs", "0");
  store.EraseSection("Groups");
  store.EraseSection("Items");  // missing: nothing happens
  EXPECT_FALSE(tree.HasSection("Groups"));
  EXPECT_FALSE(tree.HasSection("Groups\\Group1"));
  EXPECT_EQ(tree.Text("Dirs", "NumDirs"), "0");
  store.EraseSection("dirs");  // names ignore case
  EXPECT_FALSE(tree.HasSection("Dirs"));
}

TEST_F(StoreSettingsStore, ReadingMissingDataCreatesNoKey) {
  const std::size_t keys = tree.KeyCount();
  EXPECT_EQ(store.ReadString("Groups\\Group7", "Name", ""), "");
  EXPECT_EQ(store.ReadInteger("Missing\\Deep", "Count", 3), 3);
  EXPECT_EQ(tree.KeyCount(), keys);
}

TEST_F(StoreSettingsStore, FailuresCarryTheExactTexts) {
  tree.SetNonText("Appearance", "AutoHideDelay");
  tree.SetUnreadable("Appearance", "BackBMPName");
  tree.FailCreating("Fonts");
  tree.FailSetting("Dirs", "NumDirs");
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {[&] { store.ReadInteger("Appearance", "AutoHideDelay", 1); }, "Invalid data type for 'AutoHideDelay'"},
      {[&] { store.ReadBool("Appearance", "AutoHideDelay", true); }, "Invalid data type for 'AutoHideDelay'"},
      {[&] { store.ReadString("Appearance", "AutoHideDelay", ""); }, "Invalid data type for 'AutoHideDelay'"},
      {[&] { store.ReadString("Appearance", "BackBMPName", ""); }, "Failed to get data for 'BackBMPName'"},
      {[&] { store.WriteString("Fonts", "MenuFontName", "x"); }, "Failed to create key Fonts"},
      {[&] { store.WriteInteger("Dirs", "NumDirs", 1); }, "Failed to set data for 'NumDirs'"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const TessaroError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tessaro
