#include "common/store/list_storage.h"

#include <cstdint>
#include <string>
#include <utility>

#include "common/base/text.h"
#include "common/store/settings_fields.h"

namespace tessaro {
namespace {

std::string Numbered(std::string_view stem, std::size_t n) {
  return std::string(stem) + std::to_string(n);
}

std::string GroupSection(std::size_t n) {
  return Numbered("Groups\\Group", n);
}

// List counts are 16-bit: only the low 16 bits of the stored number count.
std::uint16_t ReadCount(SettingsStore& store, std::string_view section, std::string_view ident) {
  return static_cast<std::uint16_t>(store.ReadInteger(section, ident, 0));
}

// One folder's name and path; both default to the pair read before, so a
// missing pair repeats it.
void ReadFolder(SettingsStore& store, bool nameFirst, std::size_t n, ListEntry& last) {
  const std::string nameIdent = Numbered("Nam", n);
  if (nameFirst) last.name = Cut255(store.ReadString(kDirs, nameIdent, last.name));
  last.path = Cut255(store.ReadString(kDirs, Numbered("Dir", n), last.path));
  if (!nameFirst) last.name = Cut255(store.ReadString(kDirs, nameIdent, last.name));
}

void ReadLinks(SettingsStore& store, const std::string& section, StoredGroup& group) {
  const std::uint16_t count = ReadCount(store, section, "NumItems");
  for (std::size_t k = 1; k <= count; ++k) {
    ListEntry link;
    link.name = Cut255(store.ReadString(section, Numbered("Nam", k), ""));
    link.path = Cut255(store.ReadString(section, Numbered("Item", k), ""));
    if (!link.name.empty() && !link.path.empty()) group.links.push_back(std::move(link));
  }
}

// Writes an entry's name and path, in the given order.
void WriteEntry(SettingsStore& store, std::string_view section, const std::string& nameIdent,
                const std::string& pathIdent, const ListEntry& entry, bool nameFirst) {
  if (nameFirst) store.WriteString(section, nameIdent, entry.name);
  store.WriteString(section, pathIdent, entry.path);
  if (!nameFirst) store.WriteString(section, nameIdent, entry.name);
}

}  // namespace

void ReadLists(SettingsStore& store, ListOrder order, StoredLists& lists) {
  lists.folders.clear();
  lists.groups.clear();

  const std::uint16_t folderCount = ReadCount(store, kDirs, "NumDirs");
  ListEntry last;
  for (std::size_t n = 1; n <= folderCount; ++n) {
    ReadFolder(store, order == ListOrder::kPanel, n, last);
    if (!last.name.empty() && !last.path.empty()) lists.folders.push_back(last);
  }

  const std::uint16_t groupCount = ReadCount(store, kGroups, "NumGroups");
  for (std::size_t n = 1; n <= groupCount; ++n) {
    const std::string section = GroupSection(n);
    std::string name = Cut255(store.ReadString(section, "Name", ""));
    std::string hint = Cut255(store.ReadString(section, "Hint", ""));
    if (name.empty() || hint.empty()) continue;
    lists.groups.push_back(StoredGroup{std::move(name), std::move(hint), {}});
    ReadLinks(store, section, lists.groups.back());
  }
}

void WriteLists(SettingsStore& store, ListOrder order, const StoredLists& lists) {
  const bool nameFirst = order == ListOrder::kPanel;
  store.WriteInteger(kDirs, "NumDirs", static_cast<std::int32_t>(lists.folders.size()));
  for (std::size_t i = 1; i <= lists.folders.size(); ++i) {
    WriteEntry(store, kDirs, Numbered("Nam", i), Numbered("Dir", i), lists.folders[i - 1], nameFirst);
  }

  store.WriteInteger(kGroups, "NumGroups", static_cast<std::int32_t>(lists.groups.size()));
  for (std::size_t j = 1; j <= lists.groups.size(); ++j) {
    const StoredGroup& group = lists.groups[j - 1];
    const std::string section = GroupSection(j);
    store.WriteString(section, "Name", group.name);
    store.WriteString(section, "Hint", group.hint);
    store.WriteInteger(section, "NumItems", static_cast<std::int32_t>(group.links.size()));
    for (std::size_t k = 1; k <= group.links.size(); ++k) {
      WriteEntry(store, section, Numbered("Nam", k), Numbered("Item", k), group.links[k - 1], nameFirst);
    }
  }
}

}  // namespace tessaro
