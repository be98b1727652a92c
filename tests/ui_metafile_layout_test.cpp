// Reading a metafile's kind and size from its bytes: enhanced metafiles by
// their frame, placeable Windows metafiles by their box, plain ones by their
// first window extent; anything else, and sizes that are not positive, give
// nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/ui/metafile_layout.h"

namespace tessaro {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutWord(Bytes& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutDword(Bytes& bytes, std::uint32_t value) {
  PutWord(bytes, value & 0xFFFF);
  PutWord(bytes, value >> 16);
}

// The start of an enhanced metafile's header, up to its count of bytes,
// with the given frame in hundredths of a millimetre.
Bytes Emf(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  Bytes bytes;
  PutDword(bytes, 1);                              // EMR_HEADER
  PutDword(bytes, 108);                            // its size
  for (int i = 0; i < 4; ++i) PutDword(bytes, 0);  // bounds
  for (const std::int32_t edge : {left, top, right, bottom})
    PutDword(bytes, static_cast<std::uint32_t>(edge));
  PutDword(bytes, 0x464D4520);  // " EMF"
  PutDword(bytes, 0x10000);     // version
  PutDword(bytes, 52);          // the file's bytes: this header alone
  return bytes;
}

// The standard Windows metafile header (disk type, version 3), then records
// of function and parameters, then the end record.
Bytes Wmf(const std::vector<std::pair<std::uint16_t, std::vector<std::int16_t>>>& records) {
  Bytes bytes;
  PutWord(bytes, 2);
  PutWord(bytes, 9);
  PutWord(bytes, 0x0300);
  PutDword(bytes, 0);  // size in words: not read
  PutWord(bytes, 0);
  PutDword(bytes, 0);
  PutWord(bytes, 0);
  for (const auto& [function, parameters] : records) {
    PutDword(bytes, static_cast<std::uint32_t>(3 + parameters.size()));
    PutWord(bytes, function);
    for (const std::int16_t parameter : parameters) PutWord(bytes, static_cast<std::uint16_t>(parameter));
  }
  PutDword(bytes, 3);
  PutWord(bytes, 0);
  return bytes;
}

// The placeable header (box and units per inch) in front of a plain metafile.
Bytes Placeable(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                std::uint16_t perInch) {
  Bytes bytes;
  PutDword(bytes, 0x9AC6CDD7);
  PutWord(bytes, 0);
  for (const std::int16_t edge : {left, top, right, bottom}) PutWord(bytes, static_cast<std::uint16_t>(edge));
  PutWord(bytes, perInch);
  PutDword(bytes, 0);
  PutWord(bytes, 0);  // checksum: not checked
  const Bytes records = Wmf({});
  bytes.insert(bytes.end(), records.begin(), records.end());
  return bytes;
}

constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint16_t kSetWindowOrg = 0x020B;

TEST(MetafileLayout, KindsAndSizes) {
  const struct {
    const char* name;
    Bytes bytes;
    int dpi;
    MetafileKind kind;
    std::size_t recordsOffset;
    int width;
    int height;
  } cases[] = {
      {"emf 40 x 20 at 96 dpi", Emf(0, 0, 1058, 529), 96, MetafileKind::Enhanced, 0, 40, 20},
      {"emf at 144 dpi", Emf(0, 0, 1058, 529), 144, MetafileKind::Enhanced, 0, 60, 30},
      {"emf frame not at the origin", Emf(100, 200, 2640, 2740), 96, MetafileKind::Enhanced, 0, 96, 96},
      {"emf frame given upside down", Emf(0, 2540, 2540, 0), 96, MetafileKind::Enhanced, 0, 96, 96},
      {"placeable, 1440 units per inch", Placeable(0, 0, 1440, 720, 1440), 96, MetafileKind::Windows, 22, 96,
       48},
      {"placeable at 120 dpi", Placeable(10, 10, 106, 58, 96), 120, MetafileKind::Windows, 22, 120, 60},
      {"plain, first window extent",
       Wmf({{kSetWindowOrg, {0, 0}}, {kSetWindowExt, {10, 30}}, {kSetWindowExt, {99, 99}}}), 96,
       MetafileKind::Windows, 0, 30, 10},
      {"plain, extent upside down", Wmf({{kSetWindowExt, {-10, 30}}}), 144, MetafileKind::Windows, 0, 30, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MetafileKindOf(c.bytes), c.kind);
    const std::optional<MetafileLayout> layout = ReadMetafileLayout(c.bytes, c.dpi);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->kind, c.kind);
    EXPECT_EQ(layout->recordsOffset, c.recordsOffset);
    EXPECT_EQ(layout->width, c.width);
    EXPECT_EQ(layout->height, c.height);
  }
}

TEST(MetafileLayout, NoMetafileOrNoSizeGivesNothing) {
  Bytes bitmap = {'B', 'M'};
  bitmap.resize(64, 0);
  Bytes badSignature = Emf(0, 0, 100, 100);
  badSignature[40] = 'X';
  Bytes badWmfVersion = Wmf({{kSetWindowExt, {10, 10}}});
  badWmfVersion[4] = 0x02;
  Bytes emfCutShort = Emf(0, 0, 100, 100);
  emfCutShort.resize(40);
  Bytes emfShorterThanItSays = Emf(0, 0, 100, 100);
  emfShorterThanItSays[48] = 53;
  Bytes placeableWithoutRecords = Placeable(0, 0, 100, 100, 96);
  placeableWithoutRecords.resize(30);
  // A record claiming to run past the end, and one of fewer than three words.
  Bytes overlong = Wmf({{kSetWindowExt, {10, 10}}});
  overlong[18] = 200;
  Bytes tiny = Wmf({{kSetWindowExt, {10, 10}}});
  tiny[18] = 2;
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"bitmap", bitmap},
      {"emf signature wrong", badSignature},
      {"emf cut short", emfCutShort},
      {"emf shorter than it says", emfShorterThanItSays},
      {"emf empty frame", Emf(0, 0, 0, 529)},
      {"emf frame below a pixel", Emf(0, 0, 10, 10)},
      {"wmf version unknown", badWmfVersion},
      {"placeable without units per inch", Placeable(0, 0, 100, 100, 0)},
      {"placeable with an empty box", Placeable(5, 5, 5, 100, 96)},
      {"placeable without its metafile", placeableWithoutRecords},
      {"plain without a window extent", Wmf({{kSetWindowOrg, {0, 0}}})},
      {"plain with an empty window extent", Wmf({{kSetWindowExt, {0, 30}}})},
      {"plain record past the end", overlong},
      {"plain record too small", tiny},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadMetafileLayout(c.bytes, 96));
  }
  EXPECT_EQ(MetafileKindOf(bitmap), MetafileKind::None);
  EXPECT_EQ(MetafileKindOf(badSignature), MetafileKind::None);
}

}  // namespace
}  // namespace tessaro
