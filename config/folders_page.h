#pragma once
// The Folders page: which shell folders and floppy drives get a folder
// button, the user's own folder buttons (name and directory, in order), and
// the verb with which the panel opens a folder. Edits stay in the page's
// lists until Apply copies them (CopyTo).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/ui.h"
#include "config/controls/tab_list_box.h"
#include "config/editor_env.h"

namespace tessaro {

class FoldersPage {
 public:
  FoldersPage(const EditorEnv& env, Form& page);
  ~FoldersPage();

  void ApplyCaptions(const TLang& lang);
  // The settings and the stored folder buttons onto the page (start-up step 10).
  void Fill();
  // The check boxes, the folder operation and the folder buttons, into the
  // settings and the lists Apply writes.
  void CopyTo(PanelSettings& settings, StoredLists& lists) const;

  // Handlers.
  void SpeedButAddDirClick();
  void SpeedButDelDirClick();
  void SBRenameDirClick();
  void SButUpDownClick(Control& sender);

  // Entry i of both is the user's folder button i: its directory and caption.
  std::vector<std::string> FolderPaths;
  std::vector<std::string> FolderNames;

  std::unique_ptr<Label> Label10;
  std::unique_ptr<HorizontalRule> Bevel3;
  std::unique_ptr<FlatButton> SpeedButAddDir;
  std::unique_ptr<FlatButton> SpeedButDelDir;
  std::unique_ptr<FlatButton> SBRenameDir;
  std::unique_ptr<TTabListBox> LBFolders;
  std::unique_ptr<FlatButton> SButUp;
  std::unique_ptr<FlatButton> SButDown;
  // Top to bottom: Disk A:, Disk B:, Start Menu, Desktop, Favorites,
  // Personal, Recent, Templates.
  std::unique_ptr<CheckBox> CheckBox8;
  std::unique_ptr<CheckBox> CheckBox7;
  std::unique_ptr<CheckBox> CheckBox1;
  std::unique_ptr<CheckBox> CheckBox2;
  std::unique_ptr<CheckBox> CheckBox3;
  std::unique_ptr<CheckBox> CheckBox4;
  std::unique_ptr<CheckBox> CheckBox5;
  std::unique_ptr<CheckBox> CheckBox6;
  std::unique_ptr<Label> Label1;
  // Item 0 is "open" (RadioButOpen), item 1 "explore" (RadioButExplore).
  std::unique_ptr<RadioGroup> RadioButOpenExplore;

 private:
  // The directory chooser, started at the last directory chosen.
  std::optional<std::string> ChooseDirectory();

  EditorEnv env_;
  // Rows are measured on it for the scroll width.
  std::unique_ptr<Bitmap> measure_;
};

}  // namespace tessaro
