#pragma once
// The platform's directory search, as the directory finder uses it: the
// entries matching a pattern, read one at a time.

#include <cstdint>
#include <memory>
#include <string>

namespace tessaro {

// File attribute bits of a search record, as the platform reports them.
inline constexpr std::uint32_t faReadOnly = 0x01;
inline constexpr std::uint32_t faHidden = 0x02;
inline constexpr std::uint32_t faSysFile = 0x04;
inline constexpr std::uint32_t faDirectory = 0x10;
inline constexpr std::uint32_t faArchive = 0x20;

// One entry found: its name, size in bytes, last write time (100-ns
// intervals since 1601) and attributes.
struct TSearchRec {
  std::string Name;
  std::uint64_t Size = 0;
  std::int64_t Time = 0;
  std::uint32_t Attr = 0;
  bool IsDirectory() const { return (Attr & faDirectory) != 0; }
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
};

}  // namespace tessaro
