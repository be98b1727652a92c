#pragma once
// The Icons page: the groups of fast links and the links of the chosen
// group, added, deleted, renamed and moved; a link dragged onto a group; all
// programs below a chosen folder added at once, with a running count and a
// Stop button in place of the icon settings while the scan runs; and the link
// buttons' icon size and delayed creation. A path longer than a link holds is
// never added. Edits stay in the page's group list until Apply
// copies them (CopyTo).

#include <chrono>
#include <memory>

#include "common/ui/ui.h"
#include "config/controls/find_in_dir.h"
#include "config/controls/tab_list_box.h"
#include "config/editor_env.h"
#include "config/group_list.h"

namespace tessaro {

class IconsPage {
 public:
  IconsPage(const EditorEnv& env, Form& page);
  ~IconsPage();

  void ApplyCaptions(const TLang& lang);
  // The stored groups and the icon settings onto the page (start-up step 11).
  void Fill();
  // The icon settings and the groups, into the settings and the lists Apply writes.
  void CopyTo(PanelSettings& settings, StoredLists& lists) const;
  // A running folder scan ends (the window is closing).
  void StopScan() {
    FindInDir1->StopScan = true;
    closing_ = true;
  }

  // Fills LBItems with the links of group index (empty for no such group).
  void ShowGroupLinks(int index);

  // Handlers.
  void LBGroupsClick();
  void LBGroupsDragDrop(ListBox& source, int y);
  void SBAddGroupClick();
  void SBDeleteGroupClick();
  void SBRenameGroupClick();
  void SBUpDownGroupClick(Control& sender);
  void SBAddItemClick();
  void SBDelItemClick();
  void SBRenameItemClick();
  void SBUpDownItemClick(Control& sender);
  void SBFolderClick();
  void FindInDir1FoundFile(TFindInDir& finder);
  void ChBDelayIconCreateClick();

  TGroupList groups;

  std::unique_ptr<Label> Label11;
  std::unique_ptr<HorizontalRule> Bevel4;
  std::unique_ptr<FlatButton> SBAddGroup;
  std::unique_ptr<FlatButton> SBDeleteGroup;
  std::unique_ptr<FlatButton> SBRenameGroup;
  std::unique_ptr<FlatButton> SBAddItem;
  std::unique_ptr<FlatButton> SBDelItem;
  std::unique_ptr<FlatButton> SBRenameItem;
  std::unique_ptr<FlatButton> SBFolder;
  std::unique_ptr<ListBox> LBGroups;
  std::unique_ptr<FlatButton> SBUpGroup;
  std::unique_ptr<FlatButton> SBDownGroup;
  std::unique_ptr<TTabListBox> LBItems;
  std::unique_ptr<FlatButton> SBUpItem;
  std::unique_ptr<FlatButton> SBDownItem;
  std::unique_ptr<Label> Label8;
  std::unique_ptr<SpinEdit> SEIcons;
  std::unique_ptr<CheckBox> ChBDelayIconCreate;
  std::unique_ptr<Label> Label14;
  std::unique_ptr<SpinEdit> SEDelayIconCreate;
  std::unique_ptr<Label> LScanStatus;
  std::unique_ptr<FlatButton> SBStopScan;
  std::unique_ptr<TFindInDir> FindInDir1;

 private:
  // The scan's count and Stop button in place of the icon settings, or back.
  void ShowScanStatus(bool scanning);
  void UpdateScanCount();
  // The rows the scan added and its count reach the window a few times a
  // second (now: at once), not once a file.
  void ShowScanProgress(bool now);
  // The group chosen in LBGroups; null when none is.
  TGroup* SelectedGroup() { return groups.At(LBGroups->item_index()); }
  // Whether a new row reaches the window at once, or with the scan's next batch.
  enum class RowShown { Now, Later };
  // A row of LBItems for the group's last link, with the scroll width grown to fit it.
  void AddLinkRow(const TGroup& group, RowShown shown);

  EditorEnv env_;
  // Files the running scan added, and those it left out for their length.
  int scanAdded_ = 0;
  int scanSkipped_ = 0;
  std::chrono::steady_clock::time_point scanShown_;  // when the rows were last shown
  // The window is closing: a scan it stopped says nothing more.
  bool closing_ = false;
  // Rows are measured on it for the scroll width.
  std::unique_ptr<Bitmap> measure_;
};

}  // namespace tessaro
