#include "config/folders_page.h"

#include "config/list_full.h"
#include "config/list_rows.h"
#include "config/page_layout.h"

namespace tessaro {

FoldersPage::FoldersPage(const EditorEnv& env, Form& page) : env_(env), measure_(env.ui.CreateBitmap()) {
  Ui& ui = env.ui;
  const DpiScale& scale = env.state.scale;
  Label10 = MakePageTitle(ui, page, scale, "Folders");
  Bevel3 = MakePageRule(ui, page, scale);
  SpeedButAddDir = MakePageButton(ui, page, scale, "Add menu button", {8, 34, 118, 55});
  SpeedButAddDir->set_on_click([this](Control&) { SpeedButAddDirClick(); });
  SpeedButDelDir = MakePageButton(ui, page, scale, "Delete menu button", {122, 34, 236, 55});
  SpeedButDelDir->set_on_click([this](Control&) { SpeedButDelDirClick(); });
  SBRenameDir = MakePageButton(ui, page, scale, "Rename", {240, 34, 300, 55});
  SBRenameDir->set_on_click([this](Control&) { SBRenameDirClick(); });

  LBFolders = MakeListBox<TTabListBox>(ui, page, scale, {8, 60, 284, 256});
  LBFolders->SetTabPercentages("50");
  BindEditorList(
      *LBFolders, [this] { SpeedButAddDirClick(); }, [this] { SpeedButDelDirClick(); });
  SButUp = MakeArrowButton(ui, page, scale, true, {286, 60, 302, 158});
  SButDown = MakeArrowButton(ui, page, scale, false, {286, 158, 302, 256});
  for (FlatButton* button : {SButUp.get(), SButDown.get()}) {
    button->set_on_click([this](Control& sender) { SButUpDownClick(sender); });
  }

  const struct {
    std::unique_ptr<CheckBox>& box;
    const char* caption;
  } boxes[] = {{CheckBox8, "Disk A:"}, {CheckBox7, "Disk B:"},   {CheckBox1, "Start Menu"},
               {CheckBox2, "Desktop"}, {CheckBox3, "Favorites"}, {CheckBox4, "Personal"},
               {CheckBox5, "Recent"},  {CheckBox6, "Templates"}};
  int top = 62;
  for (const auto& [box, caption] : boxes) {
    box = MakeCheckBox(ui, page, scale, caption, {308, top, 392, top + 17});
    box->set_on_click([this](Control&) { env_.state.needRefresh = true; });
    top += 24;
  }

  Label1 = MakeLabel(ui, page, scale, "Folder operation:", {8, 262, 112, 275});
  RadioButOpenExplore = ui.Create<RadioGroup>(page, [&](RadioGroup& group) {
    Place(group, scale, {116, 259, 276, 278});
    group.set_framed(false);
    group.set_columns(2);
    group.set_items({"open", "explore"});
  });
}

FoldersPage::~FoldersPage() = default;

void FoldersPage::ApplyCaptions(const TLang& lang) {
  SpeedButAddDir->set_caption(lang.CaptionText(32));
  SpeedButDelDir->set_caption(lang.CaptionText(33));
  SButUp->set_hint(lang.CaptionText(34));
  SButDown->set_hint(lang.CaptionText(35));
  Label1->set_caption(lang.CaptionText(36));
  Label10->set_caption(lang.CaptionText(37));
  SBRenameDir->set_caption(lang.CaptionText(38));
  CheckBox8->set_caption(lang.CaptionText(39));
  CheckBox7->set_caption(lang.CaptionText(40));
  CheckBox1->set_caption(lang.CaptionText(41));
  CheckBox2->set_caption(lang.CaptionText(42));
  CheckBox3->set_caption(lang.CaptionText(43));
  CheckBox4->set_caption(lang.CaptionText(44));
  CheckBox5->set_caption(lang.CaptionText(45));
  CheckBox6->set_caption(lang.CaptionText(46));
  RadioButOpenExplore->set_items({lang.CaptionText(48), lang.CaptionText(47)});
}

void FoldersPage::Fill() {
  const PanelSettings& s = env_.state.settings;
  CheckBox8->set_checked(s.Disk_A_menu);
  CheckBox7->set_checked(s.Disk_B_menu);
  CheckBox1->set_checked(s.Start_menu);
  CheckBox2->set_checked(s.Desktop_menu);
  CheckBox3->set_checked(s.Favorites_menu);
  CheckBox4->set_checked(s.Personal_menu);
  CheckBox5->set_checked(s.Recent_menu);
  CheckBox6->set_checked(s.Templates_menu);
  RadioButOpenExplore->set_item_index(s.ShellFolder == "open" ? 0 : 1);
  FolderPaths.clear();
  FolderNames.clear();
  std::vector<std::string> rows;
  for (const ListEntry& folder : env_.state.lists.folders) {
    FolderPaths.push_back(folder.path);
    FolderNames.push_back(folder.name);
    rows.push_back(RowText(folder.name, folder.path));
  }
  LBFolders->set_items(std::move(rows));
  UpdateHorizontalExtent(*LBFolders, measure_->canvas());
}

void FoldersPage::CopyTo(PanelSettings& s, StoredLists& lists) const {
  s.Disk_A_menu = CheckBox8->checked();
  s.Disk_B_menu = CheckBox7->checked();
  s.Start_menu = CheckBox1->checked();
  s.Desktop_menu = CheckBox2->checked();
  s.Favorites_menu = CheckBox3->checked();
  s.Personal_menu = CheckBox4->checked();
  s.Recent_menu = CheckBox5->checked();
  s.Templates_menu = CheckBox6->checked();
  s.ShellFolder = RadioButOpenExplore->item_index() == 0 ? "open" : "explore";
  lists.folders.clear();
  for (std::size_t i = 0; i < FolderPaths.size(); ++i)
    lists.folders.push_back({FolderNames[i], FolderPaths[i]});
}

std::optional<std::string> FoldersPage::ChooseDirectory() {
  const std::string start = env_.state.lastFolderDir;
  FolderBrowser::Request request;
  request.owner = env_.owner;
  FolderBrowser::Events events;
  events.opened = [&start](BrowserWindow& window) { window.SelectFolder(start); };
  return env_.folderBrowser.Browse(request, events);
}

// A full list asks nothing.
void FoldersPage::SpeedButAddDirClick() {
  if (RefuseWhenFull(env_, FolderPaths.size())) return;
  const std::optional<std::string> directory = ChooseDirectory();
  if (!directory) return;
  env_.state.lastFolderDir = *directory;
  const std::string name = env_.Ask(env_.lang.MessageText(13), "");
  if (name.empty()) return;
  FolderPaths.push_back(*directory);
  FolderNames.push_back(name);
  LBFolders->AddItem(RowText(name, *directory));
  UpdateHorizontalExtent(*LBFolders, measure_->canvas());
  LBFolders->SetFocus();
  env_.state.needRefresh = true;
}

void FoldersPage::SpeedButDelDirClick() {
  const int index = LBFolders->item_index();
  if (index < 0) return;
  const std::string row = LBFolders->items()[static_cast<std::size_t>(index)];
  if (!env_.Confirm(env_.lang.MessageText(14) + " " + row + "?")) return;
  FolderPaths.erase(FolderPaths.begin() + index);
  FolderNames.erase(FolderNames.begin() + index);
  DeleteRow(*LBFolders, index);
  LBFolders->SetFocus();
  env_.state.needRefresh = true;
}

void FoldersPage::SBRenameDirClick() {
  const int index = LBFolders->item_index();
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  const std::string name = env_.Ask(env_.lang.MessageText(15), FolderNames[at]);
  if (name.empty()) return;
  FolderNames[at] = name;
  LBFolders->set_item(index, RowText(name, FolderPaths[at]));
  UpdateHorizontalExtent(*LBFolders, measure_->canvas());
  LBFolders->SetFocus();
  env_.state.needRefresh = true;
}

void FoldersPage::SButUpDownClick(Control& sender) {
  const MoveDirection direction = &sender == SButUp.get() ? MoveDirection::Up : MoveDirection::Down;
  const int index = LBFolders->item_index();
  MoveListEntry(FolderPaths, index, direction);
  MoveListEntry(FolderNames, index, direction);
  MoveRow(*LBFolders, index, direction);
  env_.state.needRefresh = true;
}

}  // namespace tessaro
