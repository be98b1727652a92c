// CopyFileKeepDate on real files: what it refuses, that a copy is whole
// across chunk boundaries with the source's date and attributes, that a copy
// cut short fails and leaves no target, and that a whole copy succeeds even
// when its attributes cannot be set.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/base/error.h"
#include "panel/clipboard/copy_file_keep_date.h"
#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/note_local_files.h"

namespace tessaro {
namespace {

std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(ClipboardCopyTest, CopiesWholeAcrossChunksWithDateAndAttributes) {
  FolderTempTree dir;
  LocalNoteFiles files;
  for (const std::size_t size : {0u, 1u, 2047u, 2048u, 2049u, 4096u, 100000u}) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    const std::string source = dir.Write("source.txt", bytes);
    const auto stamp = std::filesystem::last_write_time(source) - std::chrono::hours(48);
    std::filesystem::last_write_time(source, stamp);
    files.SetAttributes(source, 0x21);
    const std::string target = dir.Write("target.txt", "older and longer content than some sources");
    ASSERT_TRUE(CopyFileKeepDate(files, source, target)) << size;
    EXPECT_EQ(Bytes(target), bytes) << size;
    EXPECT_EQ(std::filesystem::last_write_time(target), stamp) << size;
    EXPECT_EQ(files.AttributesOf(target), 0x21u) << size;
    EXPECT_EQ(files.open_files, 0);
    files.SetAttributes(target, LocalNoteFiles::kNormal);  // writable for the next round
  }
}

TEST(ClipboardCopyTest, RefusalsLeaveTheSourceWhole) {
  FolderTempTree dir;
  LocalNoteFiles files;
  const std::string source = dir.Write("notes.txt", "keep me");
  const std::string readOnly = dir.Write("ro.txt", "ro");
  files.SetAttributes(readOnly, LocalNoteFiles::kReadOnly);
  const struct {
    std::string source;
    std::string target;
  } cases[] = {
      {source, source},                              // the same spelling
      {source, dir.Dir() + "./notes.txt"},           // the same file, held exclusively
      {dir.Dir() + "missing.txt", dir.Dir() + "t"},  // no source
      {source, dir.Dir() + "no/such/folder.txt"},    // target cannot be created
      {source, readOnly},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(CopyFileKeepDate(files, c.source, c.target)) << c.target;
    EXPECT_EQ(Bytes(source), "keep me") << c.target;
    EXPECT_EQ(files.open_files, 0);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Dir() + "t"));
  EXPECT_EQ(Bytes(readOnly), "ro");
}

// A read failing part-way (a bad sector) answers failure; a write failing
// part-way (a full disk) goes to the error box. Neither leaves a short copy
// where the target was, nor holds a file open.
TEST(ClipboardCopyTest, ACopyCutShortFailsAndLeavesNoTarget) {
  const std::string bytes(5000, 'x');
  const struct {
    const char* what;
    std::size_t readable;
    std::size_t writable;
    bool throws;
  } cases[] = {
      {"the first read fails", 0, static_cast<std::size_t>(-1), false},
      {"a read fails after one chunk", 2048, static_cast<std::size_t>(-1), false},
      {"a read fails inside the last chunk", 4999, static_cast<std::size_t>(-1), false},
      {"a write fails after one chunk", static_cast<std::size_t>(-1), 2048, true},
      {"a write fails inside the last chunk", static_cast<std::size_t>(-1), 4999, true},
  };
  for (const auto& c : cases) {
    FolderTempTree dir;
    LocalNoteFiles files;
    const std::string source = dir.Write("source.txt", bytes);
    const std::string target = dir.Write("target.txt", "an older file of that name");
    files.bytes_until_bad = c.readable;
    files.bytes_until_full = c.writable;
    if (c.throws) {
      EXPECT_THROW(CopyFileKeepDate(files, source, target), TessaroError) << c.what;
    } else {
      EXPECT_FALSE(CopyFileKeepDate(files, source, target)) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(target)) << c.what;
    EXPECT_EQ(Bytes(source), bytes) << c.what;
    EXPECT_EQ(files.open_files, 0) << c.what;
  }
}

TEST(ClipboardCopyTest, AWholeCopyWhoseAttributesCannotBeSetSucceeds) {
  FolderTempTree dir;
  LocalNoteFiles files;
  const std::string source = dir.Write("source.txt", std::string(3000, 'a'));
  files.SetAttributes(source, 0x21);
  const auto stamp = std::filesystem::last_write_time(source) - std::chrono::hours(5);
  std::filesystem::last_write_time(source, stamp);
  files.attributes_fail = true;
  const std::string target = dir.Dir() + "copy.txt";
  EXPECT_TRUE(CopyFileKeepDate(files, source, target));
  EXPECT_EQ(Bytes(target), std::string(3000, 'a'));
  EXPECT_EQ(std::filesystem::last_write_time(target), stamp);
  EXPECT_EQ(files.AttributesOf(target), LocalNoteFiles::kNormal);
}

}  // namespace
}  // namespace tessaro
