#include <gtest/gtest.h>

#include "common/base/error.h"
#include "common/store/settings_operations.h"
#include "tests/doubles/memory_key_tree.h"
#include "tests/doubles/recording_key_tree.h"

namespace tessaro {
namespace {

const std::vector<std::string> kSaveFlagsLog{
    "erase Dirs",
    "erase Items",
    "erase Groups",
    ":Version=1.2.1",
    ":ProgramDir=C:\\Tessaro\\",
    "Appearance:PanelTop=1",
    "Appearance:OnTop=0",
    "Appearance:AutoHidePanel=1",
    "Dirs:ShellFolder=explore",
    "Dirs:Start_menu=1",
    "Dirs:Desktop_menu=1",
    "Dirs:Favorites_menu=1",
    "Dirs:Personal_menu=1",
    "Dirs:Recent_menu=1",
    "Dirs:Templates_menu=1",
    "Dirs:Disk_A_menu=0",
    "Dirs:Disk_B_menu=1",
};

// The log with "write " dropped, to keep the expected lists short, and
// without the save journal's entries (store_save_journal_test.cpp has them).
std::vector<std::string> Entries(const RecordingKeyTree& tree) {
  std::vector<std::string> entries;
  for (const std::string& entry : tree.Log()) {
    if (entry.find("SaveJournal") != std::string::npos) continue;
    entries.push_back(entry.starts_with("write ") ? entry.substr(6) : entry);
  }
  return entries;
}

PanelSettings Settings() {
  PanelSettings s = ConfigDefaults();
  s.PanelTop = true;
  s.OnTop = false;
  s.ShellFolder = "explore";
  s.Disk_A_menu = false;
  return s;
}

StoredLists Lists() {
  StoredLists lists;
  lists.folders = {{"Tools", "C:\\Tools"}};
  lists.groups = {{"Office", "Office programs", {{"Edit", "C:\\edit.exe"}, {"Calc", "C:\\calc.exe"}}},
                  {"Web", "Browsers", {}}};
  lists.lastActiveGroup = 7;  // never written from here
  return lists;
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(StoreSaveLists, WritesInTheFixedOrder) {
  MemoryKeyTree memory;
  RecordingKeyTree tree(memory);
  SaveLists(tree, Settings(), Lists(), 1, "C:\\Tessaro\\");
  const std::vector<std::string> expected = Concat({
      {"open Software\\Orvenset\\Tessaro"},
      kSaveFlagsLog,
      {"Dirs:NumDirs=1", "Dirs:Nam1=Tools", "Dirs:Dir1=C:\\Tools", "Groups:NumGroups=2",
       "Groups\\Group1:Name=Office", "Groups\\Group1:Hint=Office programs", "Groups\\Group1:NumItems=2",
       "Groups\\Group1:Nam1=Edit", "Groups\\Group1:Item1=C:\\edit.exe", "Groups\\Group1:Nam2=Calc",
       "Groups\\Group1:Item2=C:\\calc.exe", "Groups\\Group2:Name=Web", "Groups\\Group2:Hint=Browsers",
       "Groups\\Group2:NumItems=0", "Groups:LastActiveGroup=1", "close"},
  });
  EXPECT_EQ(Entries(tree), expected);
}

TEST(StoreSaveLists, NoActiveGroupWritesNoLastActiveGroup) {
  MemoryKeyTree tree;
  tree.SetText("Groups", "LastActiveGroup", "2");
  SaveLists(tree, Settings(), Lists(), std::nullopt, "C:\\Tessaro\\");
  EXPECT_EQ(tree.Text("Groups", "NumGroups"), "2");
  EXPECT_EQ(tree.Text("Groups", "LastActiveGroup"), std::nullopt);
}

TEST(StoreSaveLists, EmptyListsLeaveNoStaleEntries) {
  MemoryKeyTree tree;
  tree.SetText("Dirs", "NumDirs", "5");
  tree.SetText("Dirs", "Nam5", "old");
  tree.SetText("Dirs", "Dir5", "C:\\old");
  tree.SetText("Groups\\Group9", "Name", "old");
  tree.SetText("Items", "Item1", "obsolete");
  SaveLists(tree, Settings(), StoredLists{}, std::nullopt, "C:\\Tessaro\\");
  EXPECT_EQ(tree.ValueNames("Dirs"),
            (std::vector<std::string>{"Desktop_menu", "Disk_A_menu", "Disk_B_menu", "Favorites_menu",
                                      "NumDirs", "Personal_menu", "Recent_menu", "ShellFolder", "Start_menu",
                                      "Templates_menu"}));
  EXPECT_EQ(tree.Text("Dirs", "NumDirs"), "0");
  EXPECT_EQ(tree.Text("Groups", "NumGroups"), "0");
  EXPECT_TRUE(tree.SubkeyNames("Groups").empty());
  EXPECT_FALSE(tree.HasSection("Items"));
}

TEST(StoreSaveAll, WritesInTheFixedOrder) {
  MemoryKeyTree memory;
  RecordingKeyTree tree(memory);
  PanelSettings s = Settings();
  s.BackgroundColor = static_cast<std::int32_t>(0x8000000Fu);
  s.sbIconSize = 32;
  StoredLists lists = Lists();
  lists.groups.pop_back();
  lists.groups[0].links.pop_back();
  SaveAll(tree, s, lists, true, "C:\\Tessaro\\");

  std::vector<std::string> fonts;
  for (const char* set : {"MenuFont", "GroupFont"}) {
    for (const char* value : {"Charset=1", "Name=MS Sans Serif", "Size=8", "Bold=0", "StrikeOut=0",
                              "Underline=0", "Italic=0", "Color=-2147483640"}) {
      fonts.push_back("Fonts:" + std::string(set) + value);
    }
  }
  const std::vector<std::string> expected = Concat({
      {"open Software\\Orvenset\\Tessaro"},
      kSaveFlagsLog,
      {":NeedRefresh=1", "Appearance:NoneBckgrnd=0", "Appearance:BackBMPName=", "Appearance:3DBorder=1",
       "Appearance:ShowPanelOnMouseMove=1", "Appearance:AutoHideDelay=3000",
       "Appearance:BackgroundColor=-2147483633", "Appearance:FixedMenuButWidth=1",
       "Appearance:GroupButWidth=80", "Appearance:MenuButWidth=60", "Appearance:DelayCreate=1",
       "Appearance:DelayIconCreate=100", "Appearance:sbIconSize=32"},
      fonts,
      {"Dirs:NumDirs=1", "Dirs:Dir1=C:\\Tools", "Dirs:Nam1=Tools", "Groups:NumGroups=1",
       "Groups\\Group1:Name=Office", "Groups\\Group1:Hint=Office programs", "Groups\\Group1:NumItems=1",
       "Groups\\Group1:Item1=C:\\edit.exe", "Groups\\Group1:Nam1=Edit", "Clipboard:clbMaxSize=5000",
       "Clipboard:NumHeaderChars=60", "Clipboard:HeaderChar=*", "Clipboard:DivideChar=-",
       "Clipboard:HeaderString=Tessaro clipboard file", "Clipboard:WriteHeader=1",
       "Clipboard:WriteTimeStamp=1", "Clipboard:NewFilesUtf8=0", "Clipboard:CaptureHotKey=0",
       "Clipboard:CaptureBalloon=1", "close"},
  });
  EXPECT_EQ(Entries(tree), expected);
}

TEST(StoreSaveAll, LeavesNoActiveGroupNoItemsAndTheClipboardFiles) {
  MemoryKeyTree tree;
  tree.SetText("Groups", "LastActiveGroup", "1");
  tree.SetText("Items", "Item1", "obsolete");
  tree.SetText("Clipboard\\Files", "NumFiles", "1");
  tree.SetText("Clipboard\\Files", "File1", "C:\\notes.txt");
  SaveAll(tree, Settings(), Lists(), false, "C:\\Tessaro\\");
  EXPECT_EQ(tree.Text("Groups", "LastActiveGroup"), std::nullopt);
  EXPECT_FALSE(tree.HasSection("Items"));
  EXPECT_EQ(tree.ValueNames("Clipboard\\Files"), (std::vector<std::string>{"File1", "NumFiles"}));
  EXPECT_EQ(tree.Text("Clipboard\\Files", "File1"), "C:\\notes.txt");
  EXPECT_EQ(tree.Text("", "NeedRefresh"), "0");
}

TEST(StoreSaveAll, WhatIsSavedLoadsBack) {
  MemoryKeyTree tree;
  PanelSettings saved = Settings();
  saved.Border3D = false;
  saved.BackBMPName = "C:\\back.bmp";
  saved.MenuFont = {204, "Tahoma", 10, true, true, true, true, 255};
  saved.GroupFont.Color = -1;
  saved.sbIconSize = 255;
  saved.HeaderChar = "=";
  saved.HeaderString = "";
  saved.clbMaxSize = 20000;
  const StoredLists lists = Lists();
  SaveAll(tree, saved, lists, true, "C:\\Tessaro\\");

  PanelSettings loaded = PanelDefaults();
  LoadSettings(tree, loaded);
  EXPECT_EQ(loaded, saved);
  StoredLists configLists;
  LoadConfigLists(tree, configLists);
  EXPECT_EQ(configLists.folders, lists.folders);
  EXPECT_EQ(configLists.groups, lists.groups);
  EXPECT_TRUE(ReadNeedRefresh(tree));
}

TEST(StoreSaveLists, FailureStopsAtThatWrite) {
  MemoryKeyTree memory;
  memory.FailCreating("Groups\\Group2");
  RecordingKeyTree tree(memory);
  try {
    SaveLists(tree, Settings(), Lists(), 0, "C:\\Tessaro\\");
    FAIL() << "no error";
  } catch (const TessaroError& e) {
    EXPECT_STREQ(e.what(), "Failed to create key Groups\\Group2");
  }
  const auto entries = Entries(tree);
  EXPECT_EQ(entries[entries.size() - 2], "Groups\\Group2:Name=Web");
  EXPECT_EQ(entries.back(), "close");
  EXPECT_EQ(memory.Text("Groups\\Group1", "Item2"), "C:\\calc.exe");  // written before it stays
  EXPECT_EQ(memory.Text("Groups", "LastActiveGroup"), std::nullopt);
}

}  // namespace
}  // namespace tessaro
