#include "common/ui/metafile_layout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tessaro {
namespace {

constexpr std::uint32_t kEmfHeaderType = 1;          // EMR_HEADER
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::size_t kEmfBytesFieldEnd = 52;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderBytes = 22;
constexpr std::size_t kWmfHeaderBytes = 18;
constexpr std::uint16_t kWmfHeaderWords = 9;
constexpr std::uint16_t kSetWindowExt = 0x020C;  // META_SETWINDOWEXT
constexpr int kHundredthsOfMmPerInch = 2540;

std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::int16_t Short(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int16_t>(Word(bytes, at));
}

std::uint32_t Dword(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Word(bytes, at) | static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16;
}

std::int32_t Long(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(Dword(bytes, at));
}

// A length in units, of which perInch make an inch, in pixels at dpi, rounded.
int Pixels(std::int64_t length, std::int64_t perInch, int dpi) {
  const std::int64_t pixels = (std::llabs(length) * dpi + perInch / 2) / perInch;
  return static_cast<int>(std::min<std::int64_t>(pixels, std::numeric_limits<int>::max()));
}

// The standard header of a Windows metafile: memory or disk type, nine
// words long, version 1 or 3.
bool IsWmfHeader(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (bytes.size() < at + kWmfHeaderBytes) return false;
  const std::uint16_t type = Word(bytes, at);
  const std::uint16_t version = Word(bytes, at + 4);
  return (type == 1 || type == 2) && Word(bytes, at + 2) == kWmfHeaderWords &&
         (version == 0x0100 || version == 0x0300);
}

// A plain Windows metafile is as large as the first window extent it sets.
std::optional<MetafileLayout> PlainWmfLayout(std::span<const std::uint8_t> bytes) {
  std::size_t at = kWmfHeaderBytes;
  // Each record: its size in words (header included), its function, its
  // parameters; a function of 0 ends the file.
  while (at + 6 <= bytes.size()) {
    const std::uint64_t words = Dword(bytes, at);
    const std::uint16_t function = Word(bytes, at + 4);
    if (function == 0 || words < 3 || words * 2 > bytes.size() - at) break;
    if (function == kSetWindowExt && words >= 5) {
      return MetafileLayout{.kind = MetafileKind::Windows,
                            .recordsOffset = 0,
                            .width = std::abs(Short(bytes, at + 8)),
                            .height = std::abs(Short(bytes, at + 6))};
    }
    at += static_cast<std::size_t>(words * 2);
  }
  return std::nullopt;
}

std::optional<MetafileLayout> Layout(std::span<const std::uint8_t> bytes, int dpi) {
  switch (MetafileKindOf(bytes)) {
    case MetafileKind::Enhanced: {
      // The header counts the file's bytes; a file cut short is no picture.
      if (bytes.size() < kEmfBytesFieldEnd || Dword(bytes, 48) > bytes.size()) return std::nullopt;
      // The frame, in hundredths of a millimetre, follows the bounds.
      const std::int64_t width = std::int64_t{Long(bytes, 32)} - Long(bytes, 24);
      const std::int64_t height = std::int64_t{Long(bytes, 36)} - Long(bytes, 28);
      return MetafileLayout{.kind = MetafileKind::Enhanced,
                            .recordsOffset = 0,
                            .width = Pixels(width, kHundredthsOfMmPerInch, dpi),
                            .height = Pixels(height, kHundredthsOfMmPerInch, dpi)};
    }
    case MetafileKind::Windows: {
      if (Dword(bytes, 0) != kPlaceableKey) return PlainWmfLayout(bytes);
      // The placeable header: a box in units, and the units per inch.
      const std::uint16_t perInch = Word(bytes, 14);
      if (perInch == 0 || !IsWmfHeader(bytes, kPlaceableHeaderBytes)) return std::nullopt;
      return MetafileLayout{.kind = MetafileKind::Windows,
                            .recordsOffset = kPlaceableHeaderBytes,
                            .width = Pixels(Short(bytes, 10) - Short(bytes, 6), perInch, dpi),
                            .height = Pixels(Short(bytes, 12) - Short(bytes, 8), perInch, dpi)};
    }
    case MetafileKind::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

MetafileKind MetafileKindOf(std::span<const std::uint8_t> start) {
  if (start.size() >= kMetafileStartBytes && Dword(start, 0) == kEmfHeaderType &&
      Dword(start, 40) == kEmfSignature) {
    return MetafileKind::Enhanced;
  }
  if (start.size() >= kPlaceableHeaderBytes && Dword(start, 0) == kPlaceableKey) return MetafileKind::Windows;
  return IsWmfHeader(start, 0) ? MetafileKind::Windows : MetafileKind::None;
}

std::optional<MetafileLayout> ReadMetafileLayout(std::span<const std::uint8_t> bytes, int dpi) {
  std::optional<MetafileLayout> layout = Layout(bytes, dpi);
  if (!layout || layout->width <= 0 || layout->height <= 0) return std::nullopt;
  return layout;
}

}  // namespace tessaro
