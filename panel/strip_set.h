#pragma once
// The panel's strips: the folder strip and the group strip (which owns the
// groups' link strips), built on one shared StripEnv.

#include <memory>

#include "panel/panel_strips.h"
#include "panel/strips/flat_but_env.h"
#include "panel/strips/folder_collation.h"
#include "panel/strips/folder_lister.h"
#include "panel/strips/group_list.h"
#include "panel/strips/link_path_probe.h"
#include "panel/strips/menu_but_list.h"

namespace tessaro {

// The file system as the strips see it; outlives the strips.
struct StripPlatform {
  LinkPathProbe& paths;
  FolderLister& folders;
  const NameCollation& collation;
};

class StripSet : public PanelStrips {
 public:
  StripSet(const StripContext& context, const StripPlatform& platform);
  ~StripSet() override;

  void Clear() override;
  void SetLists(const StoredLists& lists) override;
  void AddShellFolders() override {
    folders_.AddShellFolders();
    folders_.PreReadFolders();
  }
  void CreateAllLinks() override { groups_.CreateAllLinks(); }
  void RestoreActiveGroup() override { groups_.RestoreActiveGroup(); }
  void LayoutGroups() override { groups_.LayoutGroups(); }
  void LayoutFolderButtons() override { folders_.LayoutFolderButtons(); }
  void LayoutAllLinks() override { groups_.LayoutAllLinks(); }
  bool IsFolder(const std::string& path) override { return env_.paths.IsFolder(path); }
  bool AddUserFolder(const std::string& caption, const std::string& path) override;
  LinkAppend AppendLinkToActiveGroup(const std::string& name, const std::string& path) override;
  StoredLists Lists() const override;
  std::optional<std::int32_t> ActiveGroup() const override { return groups_.ActiveIndex(); }
  std::int32_t LastActiveGroup() const override { return groups_.LastActiveGroup; }

  TMenuButList& folders() { return folders_; }
  TGroupList& groups() { return groups_; }

 private:
  StripEnv env_;
  TMenuButList folders_;
  TGroupList groups_;
};

std::unique_ptr<PanelStrips> MakeStripSet(const StripContext& context, const StripPlatform& platform);

}  // namespace tessaro
