#pragma once
// The group strip: one button per group, stacked in columns at the panel's
// left edge; only the active group's links are visible. Also creates all link
// buttons after a rebuild, at once or one per group per timer tick.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/store/stored_lists.h"
#include "common/ui/timer.h"
#include "panel/strips/flat_but_list.h"
#include "panel/strips/group_but.h"

namespace tessaro {

class TGroupList : public TFlatButList {
 public:
  // layoutFolderButtons lays the folder strip out again; it runs between the
  // group and the link layout when delayed link creation has finished.
  TGroupList(StripEnv& env, std::function<void()> layoutFolderButtons);

  // Also forgets Active.
  void Clear() override;
  // Activates the clicked group; keeps an active group's button up.
  void ButtonClick(Control* sender) override;
  // New group, separator, rename and delete of the group's hint.
  bool BuildContextMenu(TFlatBut& node) override;
  // Asks, deletes the group with its links, saves and rebuilds the panel.
  void DeleteClick(MenuItem& item) override;

  // Appends a group button (in columns) with an empty link strip; nothing
  // for an empty name. Sets LinkAreaLeft. Does not touch Active.
  TGroupBut* AddGroup(const std::string& name, const std::string& hint);
  // Applies the group font again and places every group button anew.
  void LayoutGroups();
  // LayoutLinks of every group's link strip, in group order.
  void LayoutAllLinks();
  // Active := g; shows g's links and hides the others' (their buttons down).
  void ActivateGroup(TGroupBut* g);
  // Activates the group numbered LastActiveGroup (else the last) and puts its
  // button up.
  void RestoreActiveGroup();
  // Creates every group's link buttons now (DelayCreate false), or starts
  // DelayedCreateTimer.
  void CreateAllLinks();

  // The group commands of the context menu. A new group is refused with a
  // message, before its name is asked, while the group list is full.
  void NewGroupClick(MenuItem& item);
  void RenameClick(MenuItem& item);

  // The panel's list loader: AddGroup for each stored group and its links
  // into the group's link lists; LastActiveGroup := the stored one.
  void LoadGroups(const StoredLists& lists);
  // The groups with their links, in order, for the panel's save.
  std::vector<StoredGroup> StoredGroups() const;
  // The active group's Index, for the save; nothing while no group is active
  // (then the save writes no LastActiveGroup).
  std::optional<std::int32_t> ActiveIndex() const;
  // All groups: those with a button and the held ones.
  std::size_t GroupCount() const { return Names.size() + HeldGroups.size(); }

  TGroupBut* Active = nullptr;
  // The group to activate at the next RestoreActiveGroup.
  std::int32_t LastActiveGroup = 0;
  // The groups past the panel's button limit, in stored order: no button,
  // saved after the others.
  std::vector<StoredGroup> HeldGroups;
  // Exists while delayed link creation runs.
  std::unique_ptr<Timer> DelayedCreateTimer;

 private:
  TGroupBut* Group(TFlatBut* node) const;
  void PlaceGroup(TFlatBut& node, const TFlatBut* prev);
  void DelayedCreateTimerTick();
  void LayoutEverything();
  // The links are all made: pictures no link took are dropped, and the next
  // round looks the associations up anew.
  void EndPictureRound();
  // Once every button that could be made exists.
  void TellIfLimited();

  std::function<void()> layoutFolderButtons_;
  // Set while a tick of DelayedCreateTimer runs: the messages it lets run
  // between links may bring the next tick, which then does nothing.
  bool tickRunning_ = false;
};

}  // namespace tessaro
