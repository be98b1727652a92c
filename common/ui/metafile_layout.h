#pragma once
// What a metafile's bytes declare: an enhanced metafile, or a Windows
// metafile with or without the placeable header in front, and the size in
// pixels it is drawn at.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tessaro {

enum class MetafileKind { None, Enhanced, Windows };

// Bytes enough for MetafileKindOf.
inline constexpr std::size_t kMetafileStartBytes = 44;

// The kind the file's first bytes announce.
MetafileKind MetafileKindOf(std::span<const std::uint8_t> start);

struct MetafileLayout {
  MetafileKind kind = MetafileKind::None;
  // Where a Windows metafile's own header and records begin: after the
  // placeable header, if there is one.
  std::size_t recordsOffset = 0;
  int width = 0;
  int height = 0;
};

// The layout of a whole metafile at a screen of dpi: an enhanced metafile's
// frame and a placeable one's box are physical sizes; a plain Windows
// metafile has none, and its window extent counts in pixels. Nothing for
// other bytes or a size that is not positive.
std::optional<MetafileLayout> ReadMetafileLayout(std::span<const std::uint8_t> bytes, int dpi);

}  // namespace tessaro
