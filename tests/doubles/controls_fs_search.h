#pragma once
// A FileSearch over the real file system for native tests, behaving like
// FindFirstFile: patterns use "\" (turned into "/" here), masks match
// case-blind with * and ?, "*.*" matches every name, a folder's own "." and
// ".." entries come first when the mask matches them, and the entries come
// in name order (as NTFS returns them). Records every pattern searched.
// Symbolic links are plain folders, as Unix links are under Wine, unless
// linksAreReparsePoints marks them as Windows marks junctions.

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/controls/file_search.h"

namespace tessaro {

class FsFileSearch : public FileSearch {
 public:
  std::unique_ptr<Entries> Find(const std::string& pattern) override {
    searched.push_back(pattern);
    const std::size_t cut = pattern.rfind('\\');
    std::string folder = pattern.substr(0, cut);
    const std::string mask = pattern.substr(cut + 1);
    folder = UnixPath(folder);
    auto found = std::make_unique<List>();
    std::error_code error;
    std::filesystem::directory_iterator it(folder.empty() ? "/" : folder, error);
    if (error) return found;
    for (const char* dot : {".", ".."}) {
      if (Matches(mask, dot)) found->entries.push_back({dot, 0, 0, faDirectory});
    }
    std::vector<TSearchRec> named;
    for (const auto& entry : it) {
      const std::string name = entry.path().filename().string();
      if (!Matches(mask, name)) continue;
      const bool directory = entry.is_directory(error);
      std::uint32_t attr = directory ? faDirectory : faArchive;
      if (linksAreReparsePoints && entry.is_symlink(error)) attr |= faReparsePoint;
      named.push_back({name, directory ? 0 : entry.file_size(error), 0, attr});
    }
    std::sort(named.begin(), named.end(),
              [](const TSearchRec& a, const TSearchRec& b) { return a.Name < b.Name; });
    found->entries.insert(found->entries.end(), named.begin(), named.end());
    return found;
  }

  std::optional<FolderId> Identify(const std::string& folder) override {
    struct stat info {};
    if (stat(UnixPath(folder).c_str(), &info) != 0) return std::nullopt;
    return FolderId{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
  }

  // Wildcard match as the Windows search does it: "*.*" is everything.
  static bool Matches(const std::string& mask, const std::string& name) {
    if (mask == "*.*") return true;
    return Match(mask, 0, name, 0);
  }

  std::vector<std::string> searched;
  bool linksAreReparsePoints = false;

 private:
  static std::string UnixPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
  }

  struct List : Entries {
    bool Next(TSearchRec& entry) override {
      if (next >= entries.size()) return false;
      entry = entries[next++];
      return true;
    }
    std::vector<TSearchRec> entries;
    std::size_t next = 0;
  };

  static bool Match(const std::string& mask, std::size_t m, const std::string& name, std::size_t n) {
    if (m == mask.size()) return n == name.size();
    if (mask[m] == '*')
      return Match(mask, m + 1, name, n) || (n < name.size() && Match(mask, m, name, n + 1));
    if (n == name.size()) return false;
    const bool same = mask[m] == '?' || std::tolower(static_cast<unsigned char>(mask[m])) ==
                                            std::tolower(static_cast<unsigned char>(name[n]));
    return same && Match(mask, m + 1, name, n + 1);
  }
};

}  // namespace tessaro
