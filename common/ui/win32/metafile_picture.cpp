#include "common/ui/win32/metafile_picture.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/base/win32/handle.h"
#include "common/ui/metafile_layout.h"
#include "common/ui/win32/dib_section.h"
#include "common/ui/win32/gdi_handles.h"

namespace tessaro {
namespace {

using EnhMetafileHandle = UniqueHandle<NullHandleTraits<HENHMETAFILE, &DeleteEnhMetaFile>>;

// A metafile larger than this is not read.
constexpr LONGLONG kMaxMetafileBytes = 64ll << 20;

// The whole file once its first bytes announce a metafile; nothing for
// another file, and an empty list for a metafile that cannot be read.
std::optional<std::vector<std::uint8_t>> ReadMetafileBytes(const std::wstring& path) {
  const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes(kMetafileStartBytes);
  DWORD read = 0;
  if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
    return std::nullopt;
  bytes.resize(read);
  if (MetafileKindOf(bytes) == MetafileKind::None) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart > kMaxMetafileBytes)
    return std::vector<std::uint8_t>{};
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  DWORD rest = 0;
  const auto wanted = static_cast<DWORD>(bytes.size() - read);
  if (!ReadFile(file.get(), bytes.data() + read, wanted, &rest, nullptr) || rest != wanted)
    return std::vector<std::uint8_t>{};
  return bytes;
}

// A Windows metafile becomes an enhanced one framed at its own size, its
// window stretched over that frame.
EnhMetafileHandle EnhancedOf(const std::vector<std::uint8_t>& bytes, const MetafileLayout& layout, HDC screen,
                             int dpi) {
  if (layout.kind == MetafileKind::Enhanced) {
    return EnhMetafileHandle(SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data()));
  }
  const METAFILEPICT picture{MM_ANISOTROPIC, MulDiv(layout.width, 2540, dpi),
                             MulDiv(layout.height, 2540, dpi), nullptr};
  return EnhMetafileHandle(SetWinMetaFileBits(static_cast<UINT>(bytes.size() - layout.recordsOffset),
                                              bytes.data() + layout.recordsOffset, screen, &picture));
}

// Plays the metafile over white into a picture of width by height pixels.
DecodedPicture Play(HENHMETAFILE metafile, int width, int height, HDC screen) {
  std::uint32_t* pixels = nullptr;
  const BitmapHandle bitmap = WhiteDibSection(width, height, &pixels);
  if (!bitmap) return {};
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  {
    const BitmapDc dc(screen, bitmap.get());
    const RECT whole{0, 0, width, height};
    if (!PlayEnhMetaFile(dc.get(), metafile, &whole)) return {};
  }
  GdiFlush();
  DecodedPicture picture{width, height, std::vector<std::uint32_t>(count)};
  // GDI leaves the top byte as it was or zero; only the colour counts.
  std::transform(pixels, pixels + count, picture.pixels.begin(),
                 [](std::uint32_t pixel) { return pixel & 0x00FFFFFFu; });
  return picture;
}

}  // namespace

std::optional<DecodedPicture> DecodeMetafile(const std::wstring& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadMetafileBytes(path);
  if (!bytes) return std::nullopt;
  const WindowDc screen(nullptr);
  const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
  const std::optional<MetafileLayout> layout = ReadMetafileLayout(*bytes, dpi);
  if (!layout || static_cast<std::uint64_t>(layout->width) * static_cast<std::uint64_t>(layout->height) >
                     kMaxPicturePixels) {
    return DecodedPicture{};
  }
  const EnhMetafileHandle metafile = EnhancedOf(*bytes, *layout, screen.get(), dpi);
  if (!metafile) return DecodedPicture{};
  return Play(metafile.get(), layout->width, layout->height, screen.get());
}

}  // namespace tessaro
