// Metafiles as background pictures: an enhanced metafile, a placeable and a
// plain Windows metafile, each drawn here with GDI (red left half, blue
// right half), load into the bitmap the panel and the configuration preview
// use, at their own size; broken metafiles load nothing.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/base/win32/wide.h"
#include "common/ui/win32/win32_ui.h"
#include "tests/wine/shell_temp_folder.h"

namespace tessaro {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// Red over the left half of width by height, blue over the right half.
void DrawHalves(HDC dc, int width, int height) {
  const HBRUSH red = CreateSolidBrush(kRed);
  const HBRUSH blue = CreateSolidBrush(kBlue);
  const HGDIOBJ old = SelectObject(dc, red);
  PatBlt(dc, 0, 0, width / 2, height, PATCOPY);
  SelectObject(dc, blue);
  PatBlt(dc, width / 2, 0, width - width / 2, height, PATCOPY);
  SelectObject(dc, old);
  DeleteObject(red);
  DeleteObject(blue);
}

// An enhanced metafile framed at width by height pixels of this screen.
void WriteEmf(const std::string& path, int width, int height) {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  const RECT frame{0, 0, MulDiv(width, 2540, dpi), MulDiv(height, 2540, dpi)};
  const HDC dc = CreateEnhMetaFileW(screen, ToWide(path).c_str(), &frame, nullptr);
  ReleaseDC(nullptr, screen);
  DrawHalves(dc, width, height);
  DeleteEnhMetaFile(CloseEnhMetaFile(dc));
}

// A Windows metafile whose window is width by height units, in memory.
HMETAFILE MakeWmf(int width, int height) {
  const HDC dc = CreateMetaFileW(nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, width, height, nullptr);
  DrawHalves(dc, width, height);
  return CloseMetaFile(dc);
}

std::vector<std::uint8_t> BitsOf(HMETAFILE metafile) {
  std::vector<std::uint8_t> bits(GetMetaFileBitsEx(metafile, 0, nullptr));
  GetMetaFileBitsEx(metafile, static_cast<UINT>(bits.size()), bits.data());
  DeleteMetaFile(metafile);
  return bits;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(std::filesystem::path(ToWide(path)), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The placeable header in front: a box of width by height units at
// unitsPerInch, its checksum the XOR of the ten words before it.
void WritePlaceableWmf(const std::string& path, int width, int height, int unitsPerInch) {
  std::vector<std::uint16_t> words = {0xCDD7,
                                      0x9AC6,
                                      0,
                                      0,
                                      0,
                                      static_cast<std::uint16_t>(width),
                                      static_cast<std::uint16_t>(height),
                                      static_cast<std::uint16_t>(unitsPerInch),
                                      0,
                                      0};
  std::uint16_t checksum = 0;
  for (const std::uint16_t word : words) checksum ^= word;
  words.push_back(checksum);
  std::vector<std::uint8_t> bytes;
  for (const std::uint16_t word : words) {
    bytes.push_back(static_cast<std::uint8_t>(word));
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
  }
  const std::vector<std::uint8_t> records = BitsOf(MakeWmf(width, height));
  bytes.insert(bytes.end(), records.begin(), records.end());
  WriteBytes(path, bytes);
}

class MetafilePictureWineTest : public ::testing::Test {
 protected:
  Win32Ui ui{"Tessaro"};
  std::unique_ptr<Bitmap> bitmap = ui.CreateBitmap();
  ShellTempFolder folder;
};

TEST_F(MetafilePictureWineTest, EachKindLoadsAtItsOwnSizeAndPlays) {
  const int dpi = ScreenDpi();
  const std::string emf = folder.File("back.emf");
  WriteEmf(emf, 40, 20);
  const std::string placeable = folder.File("placeable.wmf");
  WritePlaceableWmf(placeable, 60, 12, dpi);
  // At twice the screen's units per inch the box is half as many pixels.
  const std::string fine = folder.File("fine.wmf");
  WritePlaceableWmf(fine, 60, 12, 2 * dpi);
  const std::string plain = folder.File("plain.wmf");
  WriteBytes(plain, BitsOf(MakeWmf(30, 10)));
  const struct {
    const char* name;
    std::string path;
    int width;
    int height;
  } cases[] = {
      {"enhanced", emf, 40, 20},
      {"placeable", placeable, 60, 12},
      {"placeable, finer units", fine, 30, 6},
      {"plain", plain, 30, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(bitmap->LoadFromFile(c.path));
    EXPECT_EQ(bitmap->Width(), c.width);
    EXPECT_EQ(bitmap->Height(), c.height);
    Canvas& canvas = bitmap->canvas();
    const int middle = c.height / 2;
    EXPECT_EQ(canvas.Pixel(2, middle), kRed);
    EXPECT_EQ(canvas.Pixel(c.width / 2 - 3, middle), kRed);
    EXPECT_EQ(canvas.Pixel(c.width / 2 + 3, middle), kBlue);
    EXPECT_EQ(canvas.Pixel(c.width - 3, middle), kBlue);
  }
}

TEST_F(MetafilePictureWineTest, BrokenMetafilesLoadNothing) {
  WriteEmf(folder.File("ok.emf"), 8, 8);
  std::ifstream in(std::filesystem::path(ToWide(folder.File("ok.emf"))), std::ios::binary);
  std::vector<std::uint8_t> emf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(emf.size(), 100u);
  std::vector<std::uint8_t> cut(emf.begin(), emf.begin() + 60);
  // A plain metafile that never sets its window has no size of its own.
  const HDC dc = CreateMetaFileW(nullptr);
  DrawHalves(dc, 10, 10);
  const std::vector<std::uint8_t> sizeless = BitsOf(CloseMetaFile(dc));
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"enhanced, cut short", cut},
      {"plain without a window", sizeless},
      {"text named .wmf", {'h', 'e', 'l', 'l', 'o'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(bitmap->LoadFromFile(folder.File("ok.emf")));
    const std::string path = folder.File("broken.wmf");
    WriteBytes(path, c.bytes);
    EXPECT_FALSE(bitmap->LoadFromFile(path));
    EXPECT_TRUE(bitmap->Empty());
  }
}

}  // namespace
}  // namespace tessaro
