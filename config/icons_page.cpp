#include "config/icons_page.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/base/text.h"
#include "config/controls/path_dialog.h"
#include "config/list_full.h"
#include "config/list_rows.h"
#include "config/page_layout.h"

namespace tessaro {
namespace {

// The "+" and "-" buttons: bold 12-point captions.
std::unique_ptr<FlatButton> MakeSignButton(Ui& ui, Form& page, const DpiScale& scale, const char* sign,
                                           Rect designed) {
  auto button = MakePageButton(ui, page, scale, sign, designed);
  Font font = button->font();
  font.size = 12;
  font.bold = true;
  button->set_font(font);
  button->set_show_hint(true);
  return button;
}

// A link holds at most 255 characters: a longer path would be cut into a link
// to nothing.
bool FitsInLink(const std::string& path) {
  return CountChars(path) <= 255;
}

}  // namespace

IconsPage::IconsPage(const EditorEnv& env, Form& page) : env_(env), measure_(env.ui.CreateBitmap()) {
  Ui& ui = env.ui;
  const DpiScale& scale = env.state.scale;
  Label11 = MakePageTitle(ui, page, scale, "Icons");
  Bevel4 = MakePageRule(ui, page, scale);
  SBAddGroup = MakeSignButton(ui, page, scale, "+", {4, 35, 24, 55});
  SBAddGroup->set_hint("Add group");
  SBAddGroup->set_on_click([this](Control&) { SBAddGroupClick(); });
  SBDeleteGroup = MakeSignButton(ui, page, scale, "-", {26, 35, 46, 55});
  SBDeleteGroup->set_hint("Delete group");
  SBDeleteGroup->set_on_click([this](Control&) { SBDeleteGroupClick(); });
  SBRenameGroup = MakePageButton(ui, page, scale, "Rename", {48, 34, 104, 55});
  SBRenameGroup->set_hint("Rename group");
  SBRenameGroup->set_show_hint(true);
  SBRenameGroup->set_on_click([this](Control&) { SBRenameGroupClick(); });
  SBAddItem = MakePageButton(ui, page, scale, "Add fast link", {124, 34, 212, 55});
  SBAddItem->set_on_click([this](Control&) { SBAddItemClick(); });
  SBDelItem = MakePageButton(ui, page, scale, "Delete fast link", {214, 34, 310, 55});
  SBDelItem->set_on_click([this](Control&) { SBDelItemClick(); });
  SBRenameItem = MakePageButton(ui, page, scale, "Rename", {312, 34, 366, 55});
  SBRenameItem->set_on_click([this](Control&) { SBRenameItemClick(); });
  SBFolder = MakePageButton(ui, page, scale, "", {368, 34, 392, 55});
  LoadGlyph(ui, *SBFolder, "FOLDER");
  SBFolder->set_hint("Add links to files from folder tree");
  SBFolder->set_show_hint(true);
  SBFolder->set_on_click([this](Control&) { SBFolderClick(); });

  LBGroups = MakeListBox<ListBox>(ui, page, scale, {4, 60, 105, 256});
  LBGroups->set_on_click([this](Control&) { LBGroupsClick(); });
  BindEditorList(
      *LBGroups, [this] { SBAddGroupClick(); }, [this] { SBDeleteGroupClick(); });
  LBGroups->set_on_drag_over([this](ListBox&, ListBox& source) { return &source == LBItems.get(); });
  LBGroups->set_on_drag_drop([this](ListBox&, ListBox& source, int, int y) { LBGroupsDragDrop(source, y); });
  SBUpGroup = MakeArrowButton(ui, page, scale, true, {106, 60, 122, 158});
  SBDownGroup = MakeArrowButton(ui, page, scale, false, {106, 158, 122, 256});
  for (FlatButton* button : {SBUpGroup.get(), SBDownGroup.get()}) {
    button->set_on_click([this](Control& sender) { SBUpDownGroupClick(sender); });
  }
  LBItems = MakeListBox<TTabListBox>(ui, page, scale, {124, 60, 375, 256});
  LBItems->SetTabPercentages("50");
  LBItems->set_drag_source(true);
  BindEditorList(
      *LBItems, [this] { SBAddItemClick(); }, [this] { SBDelItemClick(); });
  SBUpItem = MakeArrowButton(ui, page, scale, true, {376, 60, 392, 158});
  SBDownItem = MakeArrowButton(ui, page, scale, false, {376, 158, 392, 256});
  for (FlatButton* button : {SBUpItem.get(), SBDownItem.get()}) {
    button->set_on_click([this](Control& sender) { SBUpDownItemClick(sender); });
  }

  Label8 = MakeLabel(ui, page, scale, "Icon size:", {4, 262, 58, 275});
  SEIcons = MakeSpinEdit(ui, page, scale, {60, 258, 110, 279}, 0, 0, 1, 3);
  SEIcons->set_on_change([this](Control&) { env_.state.needRefresh = true; });
  ChBDelayIconCreate = MakeCheckBox(ui, page, scale, "Delay on create icons", {124, 260, 268, 277});
  ChBDelayIconCreate->set_on_click([this](Control&) { ChBDelayIconCreateClick(); });
  Label14 = MakeLabel(ui, page, scale, "Delay, ms:", {272, 262, 328, 275});
  SEDelayIconCreate = MakeSpinEdit(ui, page, scale, {330, 258, 392, 279}, 0, 0, 1, 4);

  LScanStatus = MakeLabel(ui, page, scale, "", {4, 262, 320, 275});
  SBStopScan = MakePageButton(ui, page, scale, "Stop", {330, 258, 392, 279});
  SBStopScan->set_on_click([this](Control&) { FindInDir1->StopScan = true; });
  ShowScanStatus(false);

  FindInDir1 = std::make_unique<TFindInDir>(env.fileSearch, ui.application());
  FindInDir1->OnFoundFile = [this](TFindInDir& finder) { FindInDir1FoundFile(finder); };
}

IconsPage::~IconsPage() = default;

void IconsPage::ApplyCaptions(const TLang& lang) {
  Label8->set_caption(lang.CaptionText(49));
  Label11->set_caption(lang.CaptionText(50));
  SBAddItem->set_caption(lang.CaptionText(51));
  SBDelItem->set_caption(lang.CaptionText(52));
  SBRenameItem->set_caption(lang.CaptionText(53));
  SBUpGroup->set_hint(lang.CaptionText(54));
  SBDownGroup->set_hint(lang.CaptionText(55));
  SBRenameGroup->set_caption(lang.CaptionText(56));
  SBDownItem->set_hint(lang.CaptionText(57));
  SBUpItem->set_hint(lang.CaptionText(58));
  Label14->set_caption(lang.CaptionText(59));
  ChBDelayIconCreate->set_caption(lang.CaptionText(60));
  SBFolder->set_hint(lang.CaptionText(62));
  SBAddGroup->set_hint(lang.CaptionText(71));
  SBDeleteGroup->set_hint(lang.CaptionText(72));
  SBRenameGroup->set_hint(lang.CaptionText(73));
  SBStopScan->set_caption(lang.CaptionText(74));
}

void IconsPage::Fill() {
  groups.Assign(env_.state.lists.groups);
  std::vector<std::string> rows;
  rows.reserve(groups.Groups.size());
  for (const TGroup& group : groups.Groups) rows.push_back(group.Hint);
  LBGroups->set_items(std::move(rows));
  UpdateHorizontalExtent(*LBGroups, measure_->canvas());
  LBGroups->set_item_index(0);
  ShowGroupLinks(LBGroups->item_index());
  const PanelSettings& s = env_.state.settings;
  SEIcons->set_value(s.sbIconSize);
  ChBDelayIconCreate->set_checked(s.DelayCreate);
  SEDelayIconCreate->set_value(s.DelayIconCreate);
  ChBDelayIconCreateClick();
}

void IconsPage::CopyTo(PanelSettings& s, StoredLists& lists) const {
  // The size is kept in 8 bits: 256 is stored as 0.
  s.sbIconSize = static_cast<std::uint8_t>(SEIcons->value());
  s.DelayCreate = ChBDelayIconCreate->checked();
  s.DelayIconCreate = SEDelayIconCreate->value();
  lists.groups = groups.ToStored();
}

void IconsPage::ShowGroupLinks(int index) {
  std::vector<std::string> rows;
  if (const TGroup* group = groups.At(index)) {
    rows.reserve(group->Paths.size());
    for (std::size_t i = 0; i < group->Paths.size(); ++i)
      rows.push_back(RowText(group->Names[i], group->Paths[i]));
  }
  LBItems->set_items(std::move(rows));
  UpdateHorizontalExtent(*LBItems, measure_->canvas());
}

void IconsPage::AddLinkRow(const TGroup& group, RowShown shown) {
  const std::string row = RowText(group.Names.back(), group.Paths.back());
  if (shown == RowShown::Now)
    LBItems->AddItem(row);
  else
    LBItems->AddItemUnshown(row);
  WidenHorizontalExtent(*LBItems, measure_->canvas(), row);
}

void IconsPage::LBGroupsClick() {
  ShowGroupLinks(LBGroups->item_index());
}

// The add commands ask nothing while the list they add to is full.
void IconsPage::SBAddGroupClick() {
  if (RefuseWhenFull(env_, groups.Groups.size())) return;
  const std::string name = Cut255(env_.Ask(env_.lang.MessageText(16), ""));
  if (name.empty()) return;
  groups.Add(name, name);
  LBGroups->AddItem(name);
  LBGroups->set_item_index(groups.Count() - 1);
  ShowGroupLinks(LBGroups->item_index());
  env_.state.needRefresh = true;
  UpdateHorizontalExtent(*LBGroups, measure_->canvas());
}

void IconsPage::SBDeleteGroupClick() {
  const int index = LBGroups->item_index();
  if (groups.Count() == 1 || index < 0) return;
  const std::string row = LBGroups->items()[static_cast<std::size_t>(index)];
  if (!env_.Confirm(env_.lang.MessageText(14) + " \"" + row + "\"?")) return;
  groups.Delete(index);
  DeleteRow(*LBGroups, index);
  ShowGroupLinks(LBGroups->item_index());
  LBGroups->SetFocus();
  env_.state.needRefresh = true;
}

void IconsPage::SBRenameGroupClick() {
  TGroup* group = SelectedGroup();
  if (!group) return;
  const int index = LBGroups->item_index();
  const std::string& row = LBGroups->items()[static_cast<std::size_t>(index)];
  const std::string answer = env_.Ask(env_.lang.MessageText(15) + " " + env_.lang.MessageText(17), row);
  if (answer.empty()) return;
  const std::string name = CutToChars(answer, 10);
  group->Name = name;
  group->Hint = name;
  LBGroups->set_item(index, name);
  UpdateHorizontalExtent(*LBGroups, measure_->canvas());
  ShowGroupLinks(index);
  LBGroups->SetFocus();
  env_.state.needRefresh = true;
}

void IconsPage::SBUpDownGroupClick(Control& sender) {
  const int index = LBGroups->item_index();
  if (index < 0) return;
  const MoveDirection direction = &sender == SBUpGroup.get() ? MoveDirection::Up : MoveDirection::Down;
  MoveListEntry(groups.Groups, index, direction);
  MoveRow(*LBGroups, index, direction);
  env_.state.needRefresh = true;
}

// Of more files than fit, the first ones are added and the rest refused with
// one message; files whose paths are too long for a link are refused, named
// in one message.
void IconsPage::SBAddItemClick() {
  TGroup* group = SelectedGroup();
  if (!group || RefuseWhenFull(env_, group->Paths.size())) return;
  const std::vector<std::string> files = env_.ui.dialogs().OpenFiles();
  if (files.empty()) return;
  bool full = false;
  std::string tooLong;
  for (const std::string& path : files) {
    if (!FitsInLink(path)) {
      tooLong += "\n" + path;
      continue;
    }
    const std::size_t slash = path.find_last_of("\\/");
    full = !group->AddItem(slash == std::string::npos ? path : path.substr(slash + 1), path);
    if (full) break;
    AddLinkRow(*group, RowShown::Now);
  }
  LBItems->SetFocus();
  env_.state.needRefresh = true;
  if (full) TellListFull(env_);
  if (!tooLong.empty()) {
    env_.ui.dialogs().MessageBox(env_.lang.MessageText(21) + tooLong, env_.window.caption(), BoxIcon::Warning,
                                 BoxButtons::Ok);
  }
}

void IconsPage::SBDelItemClick() {
  TGroup* group = SelectedGroup();
  const int index = LBItems->item_index();
  if (!group || index < 0 || index >= group->Count()) return;
  const std::string row = LBItems->items()[static_cast<std::size_t>(index)];
  if (!env_.Confirm(env_.lang.MessageText(14) + " " + row + "?")) return;
  group->DeleteItem(index);
  DeleteRow(*LBItems, index);
  LBItems->SetFocus();
  env_.state.needRefresh = true;
}

void IconsPage::SBRenameItemClick() {
  TGroup* group = SelectedGroup();
  const int index = LBItems->item_index();
  if (!group || index < 0 || index >= group->Count()) return;
  const auto at = static_cast<std::size_t>(index);
  const std::string name = env_.Ask(env_.lang.MessageText(15), group->Names[at]);
  if (name.empty()) return;
  group->Names[at] = name;
  LBItems->set_item(index, RowText(name, group->Paths[at]));
  UpdateHorizontalExtent(*LBItems, measure_->canvas());
  LBItems->SetFocus();
  env_.state.needRefresh = true;
}

void IconsPage::SBUpDownItemClick(Control& sender) {
  TGroup* group = SelectedGroup();
  if (!group) return;
  const MoveDirection direction = &sender == SBUpItem.get() ? MoveDirection::Up : MoveDirection::Down;
  const int index = LBItems->item_index();
  MoveListEntry(group->Paths, index, direction);
  MoveListEntry(group->Names, index, direction);
  MoveRow(*LBItems, index, direction);
  env_.state.needRefresh = true;
}

void IconsPage::LBGroupsDragDrop(ListBox& source, int y) {
  TGroup* from = SelectedGroup();
  const int link = LBItems->item_index();
  if (&source == LBItems.get() && from && link >= 0 && link < from->Count()) {
    const std::optional<int> row =
        RowAt(y, LBGroups->top_index(), LBGroups->item_height(), static_cast<int>(LBGroups->items().size()));
    TGroup* to = row ? groups.At(*row) : nullptr;
    // A link dropped on its own group moves to its end, so a full group takes it.
    if (to && (to == from || !RefuseWhenFull(env_, to->Paths.size()))) {
      const auto at = static_cast<std::size_t>(link);
      const std::string name = from->Names[at];
      const std::string path = from->Paths[at];
      from->DeleteItem(link);
      to->AddItem(name, path);
      env_.state.needRefresh = true;
    }
  }
  ShowGroupLinks(LBGroups->item_index());
  LBItems->SetFocus();
}

void IconsPage::SBFolderClick() {
  if (const TGroup* group = SelectedGroup(); group && RefuseWhenFull(env_, group->Paths.size())) return;
  FindInDir1->InitialDir.clear();
  TPathDialog dialog(env_.folderBrowser, env_.ui.dialogs(), env_.owner, env_.window.caption());
  if (dialog.Execute()) FindInDir1->InitialDir = dialog.Directory();
  if (FindInDir1->InitialDir.empty()) return;
  FindInDir1->SetFileMask("*.exe");
  FindInDir1->ScanSubfolders = true;
  FindInDir1->StopScan = false;
  scanAdded_ = 0;
  scanSkipped_ = 0;
  ShowScanStatus(true);
  FindInDir1->Execute();
  if (closing_) return;
  ShowScanProgress(true);
  ShowScanStatus(false);
  if (scanSkipped_ > 0) {
    env_.ui.dialogs().MessageBox(env_.lang.MessageText(22) + " " + std::to_string(scanSkipped_),
                                 env_.window.caption(), BoxIcon::Warning, BoxButtons::Ok);
  }
}

// Each file goes to the group chosen at the moment it is found: the window
// handles its messages during the scan, so the focus stays where the user
// puts it. A full group ends the scan, with one message.
void IconsPage::FindInDir1FoundFile(TFindInDir& finder) {
  TGroup* group = SelectedGroup();
  if (!group) return;
  const std::string path = finder.CurrentDir() + finder.CurrentName();
  if (!FitsInLink(path)) {
    ++scanSkipped_;
    return;
  }
  if (!group->AddItem(finder.CurrentName(), path)) {
    finder.StopScan = true;
    TellListFull(env_);
    return;
  }
  AddLinkRow(*group, RowShown::Later);
  ++scanAdded_;
  env_.state.needRefresh = true;
  ShowScanProgress(false);
}

// The rows wait at least kInterval after the last showing ended: showing
// them redraws the list's scroll bars, which can take longer than the
// interval itself, and the scan would then do little else.
void IconsPage::ShowScanProgress(bool now) {
  constexpr std::chrono::milliseconds kInterval{200};
  if (!now && std::chrono::steady_clock::now() - scanShown_ < kInterval) return;
  LBItems->ShowAddedRows();
  UpdateScanCount();
  scanShown_ = std::chrono::steady_clock::now();
}

// The scan's status takes the row of the icon settings, which stay as they are.
void IconsPage::ShowScanStatus(bool scanning) {
  for (Control* control : std::initializer_list<Control*>{
           Label8.get(), SEIcons.get(), ChBDelayIconCreate.get(), Label14.get(), SEDelayIconCreate.get()}) {
    control->set_visible(!scanning);
  }
  LScanStatus->set_visible(scanning);
  SBStopScan->set_visible(scanning);
  SBFolder->set_enabled(!scanning);
  if (scanning) ShowScanProgress(true);
}

void IconsPage::UpdateScanCount() {
  LScanStatus->set_caption(env_.lang.MessageText(10) + " " + std::to_string(scanAdded_));
}

void IconsPage::ChBDelayIconCreateClick() {
  SEDelayIconCreate->set_enabled(ChBDelayIconCreate->checked());
}

}  // namespace tessaro
