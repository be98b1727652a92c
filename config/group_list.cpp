#include "config/group_list.h"

#include "common/base/text.h"

namespace tessaro {

bool TGroup::AddItem(const std::string& name, const std::string& path) {
  if (!ListHasRoom(Paths.size())) return false;
  Paths.push_back(Cut255(path));
  Names.push_back(Cut255(name));
  return true;
}

void TGroup::DeleteItem(int index) {
  if (index < 0 || index >= Count()) return;
  Paths.erase(Paths.begin() + index);
  Names.erase(Names.begin() + index);
}

void TGroupList::Add(const std::string& name, const std::string& hint) {
  Groups.push_back(TGroup{.Name = name, .Hint = hint, .Paths = {}, .Names = {}});
}

void TGroupList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  Groups.erase(Groups.begin() + index);
}

TGroup* TGroupList::At(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  return &Groups[static_cast<std::size_t>(index)];
}

void TGroupList::Assign(const std::vector<StoredGroup>& stored) {
  Groups.clear();
  Groups.reserve(stored.size());
  for (const StoredGroup& group : stored) {
    TGroup& added =
        Groups.emplace_back(TGroup{.Name = group.name, .Hint = group.hint, .Paths = {}, .Names = {}});
    for (const ListEntry& link : group.links) {
      added.Paths.push_back(link.path);
      added.Names.push_back(link.name);
    }
  }
}

std::vector<StoredGroup> TGroupList::ToStored() const {
  std::vector<StoredGroup> stored;
  stored.reserve(Groups.size());
  for (const TGroup& group : Groups) {
    StoredGroup& out = stored.emplace_back(StoredGroup{.name = group.Name, .hint = group.Hint, .links = {}});
    for (std::size_t i = 0; i < group.Paths.size(); ++i)
      out.links.push_back({group.Names[i], group.Paths[i]});
  }
  return stored;
}

}  // namespace tessaro
