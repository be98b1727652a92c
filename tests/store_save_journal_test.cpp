// The lists survive a save cut off at any point: after every single write
// of either program's save in turn the program is "killed" (nothing more
// reaches the tree) or the write fails, and the next start finds either the
// old lists or the new ones, never a mix and never none.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/store/settings_operations.h"
#include "tests/doubles/cut_off_key_tree.h"
#include "tests/doubles/memory_key_tree.h"
#include "tests/doubles/old_and_new_lists.h"
#include "tests/doubles/recording_key_tree.h"

namespace tessaro {
namespace {

struct Stored {
  StoredLists lists;
  bool diskA = false;
  std::string shellFolder;
  bool operator==(const Stored&) const = default;
};

PanelSettings SettingsWith(bool diskA, const char* shellFolder) {
  PanelSettings s = ConfigDefaults();
  s.Disk_A_menu = diskA;
  s.ShellFolder = shellFolder;
  return s;
}

// What a start reads: the lists (as the configuration program reads them,
// with the panel's LastActiveGroup) and two of the Dirs flags.
Stored StartAndRead(KeyTree& tree) {
  PanelSettings s = ConfigDefaults();
  LoadSettings(tree, s);
  Stored stored;
  LoadConfigLists(tree, stored.lists);
  StoredLists panelLists;
  LoadLists(tree, panelLists);
  stored.lists.lastActiveGroup = panelLists.lastActiveGroup;
  stored.diskA = s.Disk_A_menu;
  stored.shellFolder = s.ShellFolder;
  return stored;
}

const Stored kOld{kOldLists, true, "open"};
const Stored kNew{kNewLists, false, "explore"};

struct Saver {
  const char* name;
  std::function<void(KeyTree&)> save;
};

const Saver kSavers[] = {
    {"the panel's save",
     [](KeyTree& tree) { SaveLists(tree, SettingsWith(false, "explore"), kNewLists, 1, "C:\\T\\"); }},
    {"the configuration program's Apply",
     [](KeyTree& tree) {
       // Apply does not write the active group: the new lists then keep the old one.
       SaveAll(tree, SettingsWith(false, "explore"), kNewLists, true, "C:\\T\\");
     }},
};

// A tree holding the old lists, saved as the panel saves.
void StoreOld(MemoryKeyTree& tree) {
  SaveLists(tree, SettingsWith(true, "open"), kOldLists, 0, "C:\\T\\");
}

Stored Expected(const Saver& saver) {
  Stored expected = kNew;
  if (std::string(saver.name) != "the panel's save") expected.lists.lastActiveGroup = 0;
  return expected;
}

TEST(SaveJournal, ACompleteSaveLeavesTheSectionsAsBeforeAndNoJournal) {
  for (const Saver& saver : kSavers) {
    SCOPED_TRACE(saver.name);
    MemoryKeyTree memory;
    StoreOld(memory);
    RecordingKeyTree tree(memory);
    saver.save(tree);
    EXPECT_FALSE(memory.HasSection("SaveJournal"));
    EXPECT_EQ(StartAndRead(memory), Expected(saver));
    // The journal is written whole before the first erase of the lists and
    // erased after the last write.
    const std::vector<std::string>& log = tree.Log();
    const auto complete = std::find(log.begin(), log.end(), "write SaveJournal:Complete=1");
    const auto firstErase = std::find(log.begin(), log.end(), "erase Dirs");
    ASSERT_NE(complete, log.end());
    EXPECT_LT(complete, firstErase);
    EXPECT_EQ(log[log.size() - 2], "erase SaveJournal");
  }
}

TEST(SaveJournal, ASaveCutOffAfterAnyWriteLeavesTheOldOrTheNewLists) {
  for (const Saver& saver : kSavers) {
    MemoryKeyTree counting;
    StoreOld(counting);
    CutOffKeyTree all(counting, 1 << 30, Cut::Kill);
    saver.save(all);
    const int changes = all.changes();
    for (const Cut cut : {Cut::Kill, Cut::Fail}) {
      for (int left = 0; left <= changes; ++left) {
        SCOPED_TRACE(std::string(saver.name) + (cut == Cut::Kill ? ", killed" : ", failed") + " after " +
                     std::to_string(left) + " of " + std::to_string(changes) + " changes");
        MemoryKeyTree memory;
        StoreOld(memory);
        CutOffKeyTree tree(memory, left, cut);
        try {
          saver.save(tree);
        } catch (const TessaroError&) {
        }
        const Stored after = StartAndRead(memory);
        EXPECT_TRUE(after == kOld || after == Expected(saver));
        EXPECT_FALSE(memory.HasSection("SaveJournal"));
      }
    }
  }
}

// The start that finishes a cut-off save may itself be killed; the start
// after it still ends with the new lists.
TEST(SaveJournal, RestoringIsItselfSafeFromAKill) {
  MemoryKeyTree probe;
  StoreOld(probe);
  CutOffKeyTree cutSave(probe, 1 << 30, Cut::Kill);
  SaveLists(cutSave, SettingsWith(false, "explore"), kNewLists, 1, "C:\\T\\");
  const int saveChanges = cutSave.changes();
  // Killed in the first half (journal written, lists not yet touched) and
  // near the end (lists half written).
  for (int cutAt : {saveChanges / 2 + 3, saveChanges - 5}) {
    for (int left = 0; left < 40; ++left) {
      SCOPED_TRACE("save killed after " + std::to_string(cutAt) + ", restore after " + std::to_string(left));
      MemoryKeyTree memory;
      StoreOld(memory);
      CutOffKeyTree save(memory, cutAt, Cut::Kill);
      SaveLists(save, SettingsWith(false, "explore"), kNewLists, 1, "C:\\T\\");
      ASSERT_TRUE(memory.HasSection("SaveJournal"));
      CutOffKeyTree restore(memory, left, Cut::Kill);
      StoredLists ignored;
      LoadConfigLists(restore, ignored);
      EXPECT_EQ(StartAndRead(memory), kNew);
    }
  }
}

// A whole journal as a save leaves it when it is killed right after marking
// it complete, before it touches the sections; the tree holds the old lists.
void StoreOldWithWholeJournal(MemoryKeyTree& memory) {
  StoreOld(memory);
  MemoryKeyTree probe;
  StoreOld(probe);
  RecordingKeyTree recording(probe);
  SaveLists(recording, SettingsWith(false, "explore"), kNewLists, 1, "C:\\T\\");
  const auto& log = recording.Log();
  const auto complete = std::find(log.begin(), log.end(), "write SaveJournal:Complete=1");
  // Only writes and erases count as changes.
  const int changes = static_cast<int>(std::count_if(log.begin(), complete + 1, [](const std::string& line) {
    return line.starts_with("write ") || line.starts_with("erase ");
  }));
  CutOffKeyTree killed(memory, changes, Cut::Kill);
  SaveLists(killed, SettingsWith(false, "explore"), kNewLists, 1, "C:\\T\\");
}

// Every value of a journal, as section and name.
std::vector<std::pair<std::string, std::string>> JournalValues(const MemoryKeyTree& memory,
                                                               const std::string& section = "SaveJournal") {
  std::vector<std::pair<std::string, std::string>> values;
  for (const std::string& name : memory.ValueNames(section)) values.emplace_back(section, name);
  for (const std::string& child : memory.SubkeyNames(section)) {
    for (auto& value : JournalValues(memory, section + "\\" + child)) values.push_back(std::move(value));
  }
  return values;
}

TEST(SaveJournal, AWholeJournalFinishesTheSave) {
  MemoryKeyTree memory;
  StoreOldWithWholeJournal(memory);
  EXPECT_EQ(StartAndRead(memory), kNew);
  EXPECT_FALSE(memory.HasSection("SaveJournal"));
}

// Killed while the journal was erased key by key: what is left of it, even
// with its complete mark, is never written over the saved lists.
TEST(SaveJournal, WhatAKillLeavesOfAnErasedJournalIsDropped) {
  MemoryKeyTree memory;
  StoreOld(memory);
  memory.SetText("SaveJournal", "Complete", "1");
  memory.SetText("SaveJournal", "Format", "1");
  memory.SetText("SaveJournal\\Groups\\Group2", "Nam1", "Stray");
  memory.SetText("SaveJournal\\Groups\\Group2", "NumItems", "1");
  EXPECT_EQ(StartAndRead(memory), kOld);
  EXPECT_FALSE(memory.HasSection("SaveJournal"));
}

// Each value of a whole journal in turn of another type, unreadable or left
// out: the start neither fails nor writes the journal over the lists, and
// the journal goes.
TEST(SaveJournal, AJournalThatCannotBeReadWholeIsDropped) {
  MemoryKeyTree whole;
  StoreOldWithWholeJournal(whole);
  const auto values = JournalValues(whole);
  ASSERT_GT(values.size(), 10u);
  enum class Damage { NotText, Unreadable, LeftOut };
  for (const auto& [section, name] : values) {
    for (Damage damage : {Damage::NotText, Damage::Unreadable, Damage::LeftOut}) {
      SCOPED_TRACE(section + ":" + name +
                   (damage == Damage::NotText      ? " of another type"
                    : damage == Damage::Unreadable ? " unreadable"
                                                   : " left out"));
      MemoryKeyTree memory;
      StoreOldWithWholeJournal(memory);
      if (damage == Damage::NotText) memory.SetNonText(section, name);
      if (damage == Damage::Unreadable) memory.SetUnreadable(section, name);
      if (damage == Damage::LeftOut) memory.RemoveValue(section, name);
      Stored after;
      ASSERT_NO_THROW(after = StartAndRead(memory));
      // Started is only a trace: the journal is whole without it. A save
      // without an active group writes none, and the panel then starts on its first.
      Stored expected = kOld;
      if (name == "Started") expected = kNew;
      if (damage == Damage::LeftOut && name == "LastActiveGroup") {
        expected = kNew;
        expected.lists.lastActiveGroup = StoredLists{}.lastActiveGroup;
      }
      EXPECT_EQ(after, expected);
      EXPECT_FALSE(memory.HasSection("SaveJournal"));
    }
  }
}

// A journal that cannot be erased stops the save before the lists are touched, with the reason.
TEST(SaveJournal, ASaveWhoseJournalCannotBeErasedStopsAndSaysSo) {
  for (const Saver& saver : kSavers) {
    SCOPED_TRACE(saver.name);
    MemoryKeyTree memory;
    StoreOld(memory);
    memory.SetText("SaveJournal", "Started", "1");
    memory.FailErasing("SaveJournal");
    try {
      saver.save(memory);
      ADD_FAILURE() << "the save went on";
    } catch (const TessaroError& error) {
      EXPECT_STREQ(error.what(), "Failed to delete key SaveJournal");
    }
    EXPECT_EQ(memory.Text("Groups\\Group1", "Name"), "Tools");
    EXPECT_EQ(memory.Text("Dirs", "Nam1"), "Work");
  }
}

TEST(SaveJournal, AnUnfinishedJournalIsDroppedAndTheOldListsStay) {
  MemoryKeyTree memory;
  StoreOld(memory);
  memory.SetText("SaveJournal", "Started", "1");
  memory.SetText("SaveJournal\\Dirs", "NumDirs", "5");
  EXPECT_EQ(StartAndRead(memory), kOld);
  EXPECT_FALSE(memory.HasSection("SaveJournal"));
}

}  // namespace
}  // namespace tessaro
