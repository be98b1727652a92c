// ExtractItemIcon on real files.

#include <gtest/gtest.h>

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "common/shell/win32/item_icon.h"
#include "common/shell/win32/win32_shell_platform.h"
#include "tests/wine/shell_temp_folder.h"

namespace tessaro {
namespace {

std::string SystemProgram(const char* name) {
  wchar_t folder[MAX_PATH] = {};
  GetSystemDirectoryW(folder, MAX_PATH);
  return FromWide(folder) + "\\" + name;
}

TEST(ShellIconWine, ProgramGivesItsOwnFirstIcon) {
  const std::string program = SystemProgram("notepad.exe");
  const IconHandle icon = ExtractItemIcon(program, 0);
  ASSERT_TRUE(icon);
  // The same picture the file holds as icon 0.
  const IconHandle own(ExtractIconW(GetModuleHandleW(nullptr), ToWide(program).c_str(), 0));
  ASSERT_TRUE(own);
  const Win32ItemIcon extracted(IconHandle(CopyIcon(icon.get())));
  const Win32ItemIcon expected(IconHandle(CopyIcon(own.get())));
  EXPECT_GT(extracted.Width(), 0);
  EXPECT_EQ(extracted.Width(), expected.Width());
  EXPECT_EQ(extracted.Height(), expected.Height());
}

TEST(ShellIconWine, DocumentGivesItsAssociatedIcon) {
  const ShellTempFolder folder;
  const std::string document = folder.Write("letter.txt", "text");
  Win32ShellPlatform platform;
  const auto icon = platform.ExtractItemIcon(document, 0);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(icon->Height(), GetSystemMetrics(SM_CYICON));
  EXPECT_NE(static_cast<const Win32ItemIcon&>(*icon).Handle(), nullptr);
}

TEST(ShellIconWine, NoIconForMissingFilesAndFolders) {
  const ShellTempFolder folder;
  Win32ShellPlatform platform;
  EXPECT_EQ(platform.ExtractItemIcon(folder.File("missing.exe"), 0), nullptr);
  EXPECT_EQ(platform.ExtractItemIcon(folder.Path(), 0), nullptr);
  EXPECT_EQ(platform.ExtractItemIcon(folder.Path() + "\\", 0), nullptr);
  EXPECT_EQ(platform.ExtractItemIcon("", 0), nullptr);
}

TEST(ShellIconWine, IconsAreFreedWithTheirOwner) {
  const ShellTempFolder folder;
  const std::string document = folder.Write("freed.txt", "text");
  const long before = IconHandle::LiveCount();
  {
    Win32ShellPlatform platform;
    const auto program = platform.ExtractItemIcon(SystemProgram("notepad.exe"), 0);
    const auto associated = platform.ExtractItemIcon(document, 0);
    ASSERT_NE(program, nullptr);
    ASSERT_NE(associated, nullptr);
    EXPECT_EQ(IconHandle::LiveCount(), before + 2);
  }
  EXPECT_EQ(IconHandle::LiveCount(), before);
}

}  // namespace
}  // namespace tessaro
