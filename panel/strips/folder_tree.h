#pragma once
// A folder and everything below it, read once into a compact plain model:
// each folder's entries lie together, its subfolders first, then its files,
// each part in the collation's order. Names are kept in one buffer; an entry
// costs 12 bytes plus its name.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "panel/strips/folder_collation.h"
#include "panel/strips/folder_lister.h"

namespace tessaro {

class FolderTree {
 public:
  using Index = std::uint32_t;
  // The folder that was read; it has no name.
  static constexpr Index kRoot = 0;
  // Reading stops at this many entries, so a huge or looping tree (links to
  // a parent folder) cannot take unbounded time and memory.
  static constexpr std::size_t kMaxEntries = 250000;

  // An empty folder: the root alone.
  FolderTree() : entries_{{0, 0, 0, 1}} {}

  // Reads folder (a path ending in "\") and every folder below it. A folder
  // that cannot be listed counts as empty. Reading ends early, with what was
  // read so far, once stop (if given) is set.
  static FolderTree Read(const std::string& folder, FolderLister& lister, const NameCollation& collation,
                         std::size_t maxEntries = kMaxEntries, const std::atomic<bool>* stop = nullptr);

  // Number of entries, the root included.
  std::size_t size() const { return entries_.size(); }
  // A folder's entries are FirstChild .. FirstChild + ChildCount - 1.
  Index FirstChild(Index folder) const { return entries_[folder].firstChild; }
  Index ChildCount(Index folder) const { return entries_[folder].childCount; }
  bool IsDir(Index entry) const { return entries_[entry].isDir != 0; }
  std::string_view Name(Index entry) const;

  // Heap bytes held by the model.
  std::size_t MemoryBytes() const { return entries_.capacity() * sizeof(Entry) + names_.capacity(); }

 private:
  struct Entry {
    std::uint32_t nameStart;  // the name runs to the next entry's nameStart
    std::uint32_t firstChild;
    std::uint32_t childCount : 31;
    std::uint32_t isDir : 1;
  };
  static_assert(sizeof(Entry) == 12);

  std::vector<Entry> entries_;
  std::string names_;
};

}  // namespace tessaro
