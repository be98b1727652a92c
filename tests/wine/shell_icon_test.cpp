// ExtractItemIcon on real files.

#include <gtest/gtest.h>

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/shell/win32/item_icon.h"
#include "common/shell/win32/win32_shell_platform.h"
#include "common/ui/win32/gdi_handles.h"
#include "tests/wine/shell_temp_folder.h"

namespace tessaro {
namespace {

// The icon drawn on white and on black at its own size: together they tell
// its colours and its transparency apart.
std::vector<std::uint32_t> IconPixels(HICON icon, int size) {
  std::vector<std::uint32_t> pixels;
  for (const COLORREF background : {RGB(255, 255, 255), RGB(0, 0, 0)}) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const BitmapDc dc(nullptr, bitmap.get());
    const BrushHandle brush(CreateSolidBrush(background));
    const RECT all{0, 0, size, size};
    FillRect(dc.get(), &all, brush.get());
    DrawIconEx(dc.get(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const auto* data = static_cast<const std::uint32_t*>(bits);
    pixels.insert(pixels.end(), data, data + size * size);
  }
  return pixels;
}

// Whether anything of the icon shows on white.
bool DrawsSomething(const std::vector<std::uint32_t>& pixels) {
  const std::size_t half = pixels.size() / 2;
  return std::any_of(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(half),
                     [](std::uint32_t p) { return (p & 0xFFFFFF) != 0xFFFFFF; });
}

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
  const std::vector<std::uint32_t> pixels = IconPixels(icon.get(), extracted.Width());
  EXPECT_TRUE(DrawsSomething(pixels));
  EXPECT_EQ(pixels, IconPixels(own.get(), extracted.Width()));
}

TEST(ShellIconWine, DocumentGivesItsAssociatedIcon) {
  const ShellTempFolder folder;
  const std::string document = folder.Write("letter.txt", "text");
  Win32ShellPlatform platform;
  const auto icon = platform.ExtractItemIcon(document, 0);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(icon->Height(), GetSystemMetrics(SM_CYICON));
  const HICON handle = static_cast<const Win32ItemIcon&>(*icon).Handle();
  ASSERT_NE(handle, nullptr);
  // The picture the shell shows for the document, not the program's own or a blank one.
  SHFILEINFOW info{};
  ASSERT_NE(SHGetFileInfoW(ToWide(document).c_str(), 0, &info, sizeof(info), SHGFI_ICON), 0u);
  const IconHandle shown(info.hIcon);
  const std::vector<std::uint32_t> pixels = IconPixels(handle, icon->Width());
  EXPECT_TRUE(DrawsSomething(pixels));
  EXPECT_EQ(pixels, IconPixels(shown.get(), icon->Width()));
  const IconHandle program = ExtractItemIcon(SystemProgram("notepad.exe"), 0);
  EXPECT_NE(pixels, IconPixels(program.get(), icon->Width()));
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
