// The clipboard notes' files on the disk under Wine: which volumes answer
// (the system drive does; a drive letter with nothing behind it and a share
// on no server do not, and asking them shows no box), so that a note on an
// absent drive is kept while one missing on C: is gone; a note's first
// bytes can be read while another program writes it; a whole copy keeps its
// source's date and attributes.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/base/win32/handle.h"
#include "common/base/win32/wide.h"
#include "panel/clipboard/copy_file_keep_date.h"
#include "panel/clipboard/gone_notes.h"
#include "panel/clipboard/win32/win32_note_files.h"
#include "tests/wine/shell_temp_folder.h"

namespace tessaro {
namespace {

// The first drive letter from Z: down that names no drive here.
std::string AbsentDrive() {
  const DWORD drives = GetLogicalDrives();
  for (int letter = 'Z'; letter >= 'D'; --letter) {
    if (!(drives & (1u << (letter - 'A')))) return std::string(1, static_cast<char>(letter)) + ":\\";
  }
  return {};
}

TEST(NoteFilesWineTest, OnlyVolumesThatAnswerArePresent) {
  Win32NoteFiles files;
  const std::string absent = AbsentDrive();
  ASSERT_FALSE(absent.empty());
  EXPECT_TRUE(files.VolumePresent("C:\\"));
  EXPECT_FALSE(files.VolumePresent(absent)) << absent;
  EXPECT_FALSE(files.VolumePresent("\\\\tessaro-no-such-host\\share\\"));
}

TEST(NoteFilesWineTest, ANoteIsGoneOnlyWhereItsVolumeIsPresent) {
  ShellTempFolder folder;
  Win32NoteFiles files;
  GoneNotes gone(files);
  const std::string absent = AbsentDrive();
  EXPECT_FALSE(gone.IsGone(folder.Write("here.txt", "h")));
  EXPECT_TRUE(gone.IsGone(folder.File("missing.txt")));
  EXPECT_FALSE(gone.IsGone(absent + "stick\\notes.txt"));
  EXPECT_FALSE(gone.IsGone("\\\\tessaro-no-such-host\\share\\notes.txt"));
  // A folder of that name is no note file.
  CreateDirectoryW(ToWide(folder.File("dir.txt")).c_str(), nullptr);
  EXPECT_TRUE(gone.IsGone(folder.File("dir.txt")));
}

// The look at a note's start shares the file with a program that has it
// open for writing; a missing file gives nothing.
TEST(NoteFilesWineTest, FirstBytesShareTheFileAndFailQuietly) {
  ShellTempFolder folder;
  Win32NoteFiles files;
  const std::string note = folder.Write("note.txt", "\xEF\xBB\xBFtext");
  const FileHandle editor(CreateFileW(ToWide(note).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                      nullptr));
  ASSERT_TRUE(editor);
  EXPECT_EQ(files.FirstBytes(note, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(files.FirstBytes(note, 100), "\xEF\xBB\xBFtext");
  EXPECT_EQ(files.FirstBytes(folder.File("missing.txt"), 3), "");
  EXPECT_EQ(files.FirstBytes(folder.Path(), 3), "");  // a folder
}

// A target in a folder that does not exist cannot be created; a whole copy
// keeps the date, and a read-only source makes a read-only copy.
TEST(NoteFilesWineTest, CopiesKeepDateAndAttributes) {
  ShellTempFolder folder;
  Win32NoteFiles files;
  const std::string source = folder.Write("source.txt", std::string(5000, 's'));
  FILETIME old{0x12345678, 0x01D00000};
  {
    const HANDLE file =
        CreateFileW(ToWide(source).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    SetFileTime(file, nullptr, nullptr, &old);
    CloseHandle(file);
  }
  SetFileAttributesW(ToWide(source).c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(CopyFileKeepDate(files, source, folder.File("no\\such\\copy.txt")));
  const std::string copy = folder.File("copy.txt");
  ASSERT_TRUE(CopyFileKeepDate(files, source, copy));
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(GetFileAttributesExW(ToWide(copy).c_str(), GetFileExInfoStandard, &data));
  EXPECT_EQ(data.nFileSizeLow, 5000u);
  EXPECT_EQ(data.ftLastWriteTime.dwLowDateTime, old.dwLowDateTime);
  EXPECT_EQ(data.ftLastWriteTime.dwHighDateTime, old.dwHighDateTime);
  EXPECT_TRUE(data.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
  for (const std::string& name : {source, copy})
    SetFileAttributesW(ToWide(name).c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace tessaro
