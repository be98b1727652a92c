#pragma once
// The platform's directory search, as the directory finder uses it: the
// entries matching a pattern, read one at a time.

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tessaro {

// File attribute bits of a search record, as the platform reports them.
inline constexpr std::uint32_t faReadOnly = 0x01;
inline constexpr std::uint32_t faHidden = 0x02;
inline constexpr std::uint32_t faSysFile = 0x04;
inline constexpr std::uint32_t faDirectory = 0x10;
inline constexpr std::uint32_t faArchive = 0x20;
// A junction or symbolic link: its target may be anywhere, even above it.
inline constexpr std::uint32_t faReparsePoint = 0x400;

// One entry found: its name, size in bytes, last write time (100-ns
// intervals since 1601) and attributes.
struct TSearchRec {
  std::string Name;
  std::uint64_t Size = 0;
  std::int64_t Time = 0;
  std::uint32_t Attr = 0;
  bool IsDirectory() const { return (Attr & faDirectory) != 0; }
};

// What tells one folder from every other while a scan runs, however it is
// reached: its volume and its file number there.
struct FolderId {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  auto operator<=>(const FolderId&) const = default;
};

class FileSearch {
 public:
  // A running search; it closes when destroyed.
  class Entries {
   public:
    virtual ~Entries() = default;
    // The next entry; false at the end.
    virtual bool Next(TSearchRec& entry) = 0;
  };

  virtual ~FileSearch() = default;
  // Searches pattern (a folder ending in "\" followed by a mask with * and ?)
  // with every attribute included. A missing or unreadable folder gives no
  // entries.
  virtual std::unique_ptr<Entries> Find(const std::string& pattern) = 0;
  // The identity of folder (a path ending in "\"); none when it cannot be
  // opened.
  virtual std::optional<FolderId> Identify(const std::string& folder) = 0;
};

}  // namespace tessaro
