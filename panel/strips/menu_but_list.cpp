#include "panel/strips/menu_but_list.h"

#include <algorithm>
#include <utility>

#include "common/base/text.h"
#include "panel/strips/folder_item_open.h"

namespace tessaro {

TMenuButList::TMenuButList(StripEnv& env, KeyTree& userKeys, FolderLister& lister,
                           const NameCollation& collation)
    : TFlatButList(env),
      userKeys_(userKeys),
      lister_(lister),
      collation_(collation),
      folderBitmap_(env.ui.LoadBitmapResource("Folder")),
      folderBitmapDpi_(env.metrics.Scale.dpi()) {}

// With the buttons go their menus, the only users of the folder picture: a
// panel laid out for another DPI takes the picture anew at its size.
void TMenuButList::Clear() {
  preReader_.reset();
  TFlatButList::Clear();
  if (folderBitmapDpi_ != env_.metrics.Scale.dpi()) {
    folderBitmap_ = env_.ui.LoadBitmapResource("Folder");
    folderBitmapDpi_ = env_.metrics.Scale.dpi();
  }
  ShellDirs.clear();
  ShellNames.clear();
}

void TMenuButList::AddShellFolders() {
  const PanelSettings& settings = env_.settings;
  if (settings.Disk_A_menu) {
    ShellNames.push_back("A:");
    ShellDirs.push_back("A:\\");
  }
  if (settings.Disk_B_menu) {
    ShellNames.push_back("B:");
    ShellDirs.push_back("B:\\");
  }
  const std::pair<const char*, bool> shellFolders[] = {
      {"Start Menu", settings.Start_menu},    {"Desktop", settings.Desktop_menu},
      {"Favorites", settings.Favorites_menu}, {"Personal", settings.Personal_menu},
      {"Recent", settings.Recent_menu},       {"Templates", settings.Templates_menu},
  };
  userKeys_.OpenRoot(kShellFoldersKey);
  for (const auto& [name, enabled] : shellFolders) {
    if (!enabled) continue;
    const StoredValue value = userKeys_.ReadValue("", name);
    ShellNames.push_back(name);
    ShellDirs.push_back(value.state == ValueState::kText ? Cut255(value.text) : std::string());
  }
  userKeys_.CloseRoot();

  for (std::size_t i = 0; i < ShellNames.size(); ++i) AddFolderButton(ShellNames[i], ShellDirs[i], true);
  // User folders past the button limit keep their list entries, unseen.
  for (std::size_t i = 0; i < Names.size() && i < Paths.size() && env_.Buttons.Take(); ++i)
    AddFolderButton(Names[i], Paths[i], false);
}

TMenuBut& TMenuButList::AddFolderButton(const std::string& caption, const std::string& directory,
                                        bool isShellFolder) {
  std::string path = directory;
  if (!path.empty() && path.back() != '\\') path += '\\';
  auto created = std::make_unique<TMenuBut>();
  TMenuBut& node = *created;
  Append(std::move(created));
  node.IsShellFolder = isShellFolder;
  node.Name = Cut255(caption);
  node.Path = Cut255(path);
  FlatButton& button = CreateButton(node, node.Path);
  button.set_caption(caption);
  button.set_visible(true);
  SizeAndPlace(node);
  return node;
}

void TMenuButList::PreReadFolders() {
  // Once, after start-up: a rebuild ends what was not taken, and the first
  // clicks after it read at once, so rebuilds never pile up reads.
  if (preReadStarted_) return;
  preReadStarted_ = true;
  preReader_ = std::make_unique<FolderPreReader>(lister_, collation_);
  for (TFlatBut* node = First(); node; node = node->Next()) {
    const auto& folder = static_cast<const TMenuBut&>(*node);
    if (!folder.Path.empty() && !folder.MenuBuilt && !IsFloppy(folder)) preReader_->Add(folder.Path);
  }
  preReader_->Start();
}

bool TMenuButList::IsFloppy(const TMenuBut& node) const {
  const PanelSettings& settings = env_.settings;
  return (settings.Disk_A_menu && node.Path == "A:\\") || (settings.Disk_B_menu && node.Path == "B:\\");
}

void TMenuButList::LayoutFolderButtons() {
  for (TFlatBut* node = First(); node; node = node->Next()) SizeAndPlace(*node);
}

void TMenuButList::SizeAndPlace(TFlatBut& node) {
  StripMetrics& metrics = env_.metrics;
  FlatButton& button = *node.Button;
  ApplyButtonFont(button, env_.settings.MenuFont);
  metrics.MenuButHeight = button.height();
  const DpiScale& scale = metrics.Scale;
  if (!metrics.FixedMenuButWidth) {
    metrics.MenuButWidth = button.glyph().canvas().TextWidth(button.caption()) + scale(6);
    metrics.MaxMenuButWidth = std::max(metrics.MaxMenuButWidth, scale.Unscale(metrics.MenuButWidth));
  }
  const TFlatBut* prev = node.Prev;
  const int left = prev ? prev->Button->left() + prev->Button->width() + scale(3) : metrics.LinkAreaLeft;
  button.SetBounds(left, scale(1), metrics.MenuButWidth, metrics.MenuButHeight);
}

void TMenuButList::ButtonClick(Control* sender) {
  env_.metrics.FolderClickPoint = env_.ui.screen().CursorPos();
  if (!sender) return;
  auto* node = static_cast<TMenuBut*>(FindByIndex(sender->tag()));
  if (!node) return;
  BuildFolderMenu(*node);
  if (node->FolderMenu) env_.ui.ShowPopupMenu(node->FolderMenu->menu(), env_.metrics.FolderClickPoint);
}

void TMenuButList::BuildFolderMenu(TMenuBut& node) {
  if (IsFloppy(node)) {
    node.FolderMenu.reset();
    node.MenuBuilt = false;
  }
  if (node.MenuBuilt) return;
  // A button without a folder reads nothing: "\" alone would be the current
  // drive's root, which is not this button's folder.
  std::optional<FolderTree> tree;
  if (!node.Path.empty()) {
    if (preReader_) tree = preReader_->Take(node.Path);
    if (!tree) tree = FolderTree::Read(node.Path, lister_, collation_);
  }
  node.FolderMenu = std::make_unique<FolderPopup>(node.Button->caption(), node.Path, tree ? std::move(*tree) : FolderTree(),
                                                  FolderMenuLook{env_.Folder1, folderBitmap_.get()},
                                                  [this](MenuItem& item) { OpenFolderMenuItem(item, env_); });
  node.MenuBuilt = true;
}

void TMenuButList::DeleteClick(MenuItem& item) {
  const int tag = item.tag();
  if (tag < 0) return;
  DeleteButton(tag - static_cast<int>(ShellNames.size()), tag);
  env_.host.SaveLists();
}

}  // namespace tessaro
