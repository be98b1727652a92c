// Which listed notes are gone: the volume root of a name in every spelling
// Windows takes, and that only a file missing on a present volume is gone,
// with each volume asked once.

#include <gtest/gtest.h>

#include "panel/clipboard/gone_notes.h"
#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/note_local_files.h"

namespace tessaro {
namespace {

TEST(VolumeRootTest, DrivesAndSharesInEverySpelling) {
  const struct {
    const char* name;
    const char* root;
  } cases[] = {
      {"C:\\notes\\a.txt", "C:\\"},
      {"e:\\a.txt", "E:\\"},
      {"e:a.txt", "E:\\"},  // relative to E:'s current folder, still on E:
      {"Q:", "Q:\\"},
      {"Q:/notes/a.txt", "Q:\\"},
      {"\\\\server\\share\\notes\\a.txt", "\\\\server\\share\\"},
      {"\\\\server\\share", "\\\\server\\share\\"},
      {"//server/share/a.txt", "\\\\server\\share\\"},
      {"\\\\?\\D:\\long\\a.txt", "D:\\"},
      {"\\\\.\\d:\\a.txt", "D:\\"},
      {"\\\\?\\UNC\\server\\share\\a.txt", "\\\\server\\share\\"},
      {"\\\\?\\unc\\server\\share", "\\\\server\\share\\"},
      // No drive or share: the current drive, which is always there.
      {"notes\\a.txt", ""},
      {"\\notes\\a.txt", ""},
      {"a.txt", ""},
      {"", ""},
      {"1:\\a.txt", ""},
      // A share without its name cannot be asked about.
      {"\\\\server", ""},
      {"\\\\server\\", ""},
      {"\\\\\\share\\a.txt", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(VolumeRoot(c.name), c.root) << c.name;
}

TEST(GoneNotesTest, OnlyAFileMissingOnAPresentVolumeIsGone) {
  FolderTempTree dir;
  LocalNoteFiles files;
  files.absent_volumes = {"Q:\\", "\\\\nas\\team\\"};
  GoneNotes gone(files);
  const struct {
    std::string name;
    bool gone;
  } cases[] = {
      {dir.Write("here.txt", "h"), false},
      {dir.Dir() + "missing.txt", true},  // no drive: the current one, present
      {"Q:\\notes.txt", false},
      {"C:\\notes.txt", true},
      {"\\\\nas\\team\\notes.txt", false},
      {"\\\\nas\\other\\notes.txt", true},
      {"q:\\more\\notes.txt", false},
      {"c:\\more.txt", true},
  };
  for (const auto& c : cases) EXPECT_EQ(gone.IsGone(c.name), c.gone) << c.name;
  EXPECT_EQ(files.volume_asks,
            (std::vector<std::string>{"Q:\\", "C:\\", "\\\\nas\\team\\", "\\\\nas\\other\\"}));
}

}  // namespace
}  // namespace tessaro
