#include "panel/strip_set.h"

namespace tessaro {

StripSet::StripSet(const StripContext& context, const StripPlatform& platform)
    : env_{.ui = context.ui,
           .host = context.host,
           .metrics = context.metrics,
           .settings = context.settings,
           .lang = context.lang,
           .shell = context.shell,
           .paths = platform.paths,
           .panel_window = context.panelWindow,
           .Folder1 = &context.folder1Bitmap},
      folders_(env_, context.registry, platform.folders, platform.collation),
      groups_(env_, [this] { folders_.LayoutFolderButtons(); }) {}

// The group strip goes first: its delayed-creation timer lays out the folders.
StripSet::~StripSet() = default;

void StripSet::Clear() {
  folders_.Clear();
  groups_.Clear();
  env_.Buttons.Reset();
}

void StripSet::SetLists(const StoredLists& lists) {
  for (const ListEntry& folder : lists.folders) {
    folders_.Names.push_back(folder.name);
    folders_.Paths.push_back(folder.path);
  }
  groups_.LoadGroups(lists);
}

// Past the button limit the folder is only listed, as at a rebuild.
bool StripSet::AddUserFolder(const std::string& caption, const std::string& path) {
  if (!ListHasRoom(folders_.Names.size())) return false;
  folders_.Names.push_back(caption);
  folders_.Paths.push_back(path);
  if (env_.Buttons.Take()) folders_.AddFolderButton(caption, path, false);
  return true;
}

LinkAppend StripSet::AppendLinkToActiveGroup(const std::string& name, const std::string& path) {
  if (!groups_.Active) return LinkAppend::kNoActiveGroup;
  TFlatButList& links = *groups_.Active->Links;
  if (!ListHasRoom(links.Names.size())) return LinkAppend::kGroupFull;
  links.Names.push_back(name);
  links.Paths.push_back(path);
  return LinkAppend::kAppended;
}

StoredLists StripSet::Lists() const {
  StoredLists lists;
  for (std::size_t i = 0; i < folders_.Names.size() && i < folders_.Paths.size(); ++i) {
    lists.folders.push_back({folders_.Names[i], folders_.Paths[i]});
  }
  lists.groups = groups_.StoredGroups();
  lists.lastActiveGroup = groups_.LastActiveGroup;
  return lists;
}

std::unique_ptr<PanelStrips> MakeStripSet(const StripContext& context, const StripPlatform& platform) {
  return std::make_unique<StripSet>(context, platform);
}

}  // namespace tessaro
