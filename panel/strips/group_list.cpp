#include "panel/strips/group_list.h"

#include <utility>

#include "common/base/text.h"
#include "common/ui/form.h"

namespace tessaro {

TGroupList::TGroupList(StripEnv& env, std::function<void()> layoutFolderButtons)
    : TFlatButList(env), layoutFolderButtons_(std::move(layoutFolderButtons)) {}

void TGroupList::Clear() {
  Active = nullptr;
  HeldGroups.clear();
  TFlatButList::Clear();
}

TGroupBut* TGroupList::Group(TFlatBut* node) const {
  return static_cast<TGroupBut*>(node);
}

TGroupBut* TGroupList::AddGroup(const std::string& name, const std::string& hint) {
  if (name.empty() || !env_.Buttons.Take()) return nullptr;
  Paths.push_back(Cut255(hint));
  Names.push_back(Cut255(name));
  TFlatBut* const prev = Last();
  auto created = std::make_unique<TGroupBut>();
  TGroupBut* group = created.get();
  Append(std::move(created));
  ++Count;
  group->Name = Names.back();
  group->Path = Paths.back();

  FlatButton& button = CreateButton(*group, group->Path);
  button.set_caption(group->Name);
  button.set_allow_all_up(true);
  button.set_group_index(Count);  // a latch group of its own
  button.set_down(true);
  PlaceGroup(*group, prev);
  group->Links = std::make_unique<TFlatButList>(env_);
  return group;
}

void TGroupList::PlaceGroup(TFlatBut& node, const TFlatBut* prev) {
  FlatButton& button = *node.Button;
  ApplyButtonFont(button, env_.settings.GroupFont);
  const DpiScale& scale = env_.metrics.Scale;
  const int width = env_.metrics.GroupButWidth;
  int top = scale(1);
  int left = scale(10);
  if (prev && prev->Button) {
    const FlatButton& above = *prev->Button;
    top = above.top() + above.height();
    left = above.left();
    if (top + button.height() > env_.metrics.PanelHeight - scale(1)) {
      top = scale(1);
      left = above.left() + above.width();
    }
  }
  // Placed in one step, so its window moves once.
  button.SetBounds(left, top, width, button.height());
  env_.metrics.LinkAreaLeft = left + env_.metrics.GroupButWidth + scale(4);
}

// The layouts and the switch of groups move, show or hide many buttons: the
// panel draws them once, at the end.

void TGroupList::LayoutGroups() {
  const FormUpdate update(env_.host.PanelForm());
  const TFlatBut* prev = nullptr;
  for (TFlatBut* node = First(); node; node = node->Next()) {
    PlaceGroup(*node, prev);
    prev = node;
  }
}

void TGroupList::LayoutAllLinks() {
  const FormUpdate update(env_.host.PanelForm());
  for (TFlatBut* node = First(); node; node = node->Next()) Group(node)->Links->LayoutLinks();
}

void TGroupList::ActivateGroup(TGroupBut* g) {
  Active = g;
  if (!g) return;
  const FormUpdate update(env_.host.PanelForm());
  for (TFlatBut* node = First(); node; node = node->Next()) {
    TGroupBut* group = Group(node);
    if (group == g) {
      group->Links->ShowButtons(true);
    } else {
      group->Links->ShowButtons(false);
      group->Button->set_down(true);
    }
  }
}

void TGroupList::ButtonClick(Control* sender) {
  if (!sender) return;
  TGroupBut* group = Group(FindByIndex(sender->tag()));
  if (!group) return;
  if (group != Active) {
    // The button, down until now, goes up by itself after this handler.
    ActivateGroup(group);
  } else {
    // The button's own toggle after this handler puts it up again.
    group->Button->set_down(true);
  }
}

void TGroupList::RestoreActiveGroup() {
  ActivateGroup(nullptr);
  TFlatBut* node = FindByIndex(LastActiveGroup);
  ActivateGroup(Group(node ? node : Last()));
  if (Active) Active->Button->set_down(false);
}

void TGroupList::LoadGroups(const StoredLists& lists) {
  for (const StoredGroup& stored : lists.groups) {
    // Past the button limit a group is only held, to be saved again.
    TGroupBut* group = HeldGroups.empty() ? AddGroup(stored.name, stored.hint) : nullptr;
    if (!group) {
      if (!stored.name.empty()) HeldGroups.push_back(stored);
      continue;
    }
    for (const ListEntry& link : stored.links) {
      group->Links->Names.push_back(Cut255(link.name));
      group->Links->Paths.push_back(Cut255(link.path));
    }
  }
  LastActiveGroup = lists.lastActiveGroup;
}

std::vector<StoredGroup> TGroupList::StoredGroups() const {
  std::vector<StoredGroup> groups;
  for (TFlatBut* node = First(); node; node = node->Next()) {
    const TFlatButList& links = *Group(node)->Links;
    StoredGroup stored{node->Name, node->Path, {}};
    for (std::size_t i = 0; i < links.Names.size() && i < links.Paths.size(); ++i) {
      stored.links.push_back({links.Names[i], links.Paths[i]});
    }
    groups.push_back(std::move(stored));
  }
  groups.insert(groups.end(), HeldGroups.begin(), HeldGroups.end());
  return groups;
}

std::optional<std::int32_t> TGroupList::ActiveIndex() const {
  if (!Active) return std::nullopt;
  return Active->Index;
}

}  // namespace tessaro
