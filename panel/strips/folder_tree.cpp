#include "panel/strips/folder_tree.h"

#include <algorithm>

namespace tessaro {

namespace {

// One entry of the folder being read, its name in a scratch buffer.
struct Listed {
  std::uint32_t nameStart;
  std::uint32_t nameLength;
  bool isDir;
};

struct Pending {
  FolderTree::Index folder;
  std::string path;  // ends in "\"
};

}  // namespace

FolderTree FolderTree::Read(const std::string& folder, FolderLister& lister, const NameCollation& collation,
                            std::size_t maxEntries, const std::atomic<bool>* stop) {
  FolderTree tree;

  std::vector<Listed> listed;
  std::string listedNames;
  std::vector<Pending> pending{{kRoot, folder}};
  while (!pending.empty() && tree.entries_.size() < maxEntries && !(stop && *stop)) {
    const Pending current = std::move(pending.back());
    pending.pop_back();

    listed.clear();
    listedNames.clear();
    const std::size_t room = maxEntries - tree.entries_.size();
    lister.List(current.path, [&](std::string_view name, bool isDir) {
      if (listed.size() >= room) return;
      listed.push_back(
          {static_cast<std::uint32_t>(listedNames.size()), static_cast<std::uint32_t>(name.size()), isDir});
      listedNames.append(name);
    });

    const auto nameOf = [&](const Listed& entry) {
      return std::string_view(listedNames).substr(entry.nameStart, entry.nameLength);
    };
    std::stable_sort(listed.begin(), listed.end(), [&](const Listed& a, const Listed& b) {
      if (a.isDir != b.isDir) return a.isDir;
      return collation.Compare(nameOf(a), nameOf(b)) < 0;
    });

    const auto first = static_cast<Index>(tree.entries_.size());
    for (const Listed& entry : listed) {
      tree.entries_.push_back({static_cast<std::uint32_t>(tree.names_.size()), 0, 0, entry.isDir ? 1u : 0u});
      tree.names_.append(nameOf(entry));
    }
    tree.entries_[current.folder].firstChild = first;
    tree.entries_[current.folder].childCount = static_cast<std::uint32_t>(listed.size());

    // Pushed last to first, so folders are read in menu order.
    for (std::size_t i = listed.size(); i-- > 0;) {
      if (!listed[i].isDir) continue;
      pending.push_back(
          {static_cast<Index>(first + i), current.path + std::string(nameOf(listed[i])) + "\\"});
    }
  }
  tree.entries_.shrink_to_fit();
  tree.names_.shrink_to_fit();
  return tree;
}

std::string_view FolderTree::Name(Index entry) const {
  const std::size_t start = entries_[entry].nameStart;
  const std::size_t end = entry + 1 < entries_.size() ? entries_[entry + 1].nameStart : names_.size();
  return std::string_view(names_).substr(start, end - start);
}

}  // namespace tessaro
