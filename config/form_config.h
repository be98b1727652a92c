#pragma once
// TFormConfig: the configuration window. A fixed dialog with a grey bar of
// page buttons on the left, the page area with the pages Appearance,
// Folders, Icons and Clipboard, and Apply and Close below it. Nothing
// reaches the store before Apply, except NeedRefresh = false at start-up.
//
// Construction makes the window and its controls and runs FormCreate; the
// window shows when main runs the message loop (unless terminated()). With
// pagesAfterShow, the Folders, Icons and Clipboard pages are each made when
// first shown, by a page button or a page key; Apply makes any still unmade.

#include <functional>
#include <memory>
#include <string>

#include "common/base/ansi_codec.h"
#include "common/lang/lang.h"
#include "common/lang/lang_source.h"
#include "common/store/key_tree.h"
#include "common/store/settings_operations.h"
#include "common/ui/ui.h"
#include "config/appearance_page.h"
#include "config/clipboard_page.h"
#include "config/config_state.h"
#include "config/controls/file_search.h"
#include "config/controls/folder_browser.h"
#include "config/folders_page.h"
#include "config/icons_page.h"
#include "config/notebook.h"

namespace tessaro {

struct ConfigPlatform {
  Ui& ui;
  KeyTree& registry;
  const LangSource& langSource;
  const AnsiCodec& codec;
  FolderBrowser& folderBrowser;
  FileSearch& fileSearch;
  // The window handle of a form, owning the platform choosers.
  std::function<ShellWindow(const Form& form)> windowOf;
  // The program's folder, ending in "\".
  std::string programDir;
  // The first argument was exactly "/about".
  bool aboutRequested = false;
  // The Folders, Icons and Clipboard pages are made when first shown instead
  // of at construction, so the window paints and answers sooner.
  bool pagesAfterShow = false;
  // Shows the about box with the product name and version the window hands
  // in, and returns when it is closed.
  std::function<void(const std::string& productName, const std::string& version)> showAbout;
};

class TFormConfig {
  // The window goes last: everything below lives on it.
  std::unique_ptr<Form> form_;

 public:
  explicit TFormConfig(const ConfigPlatform& platform);
  ~TFormConfig();
  TFormConfig(const TFormConfig&) = delete;
  TFormConfig& operator=(const TFormConfig&) = delete;

  Form& form() { return *form_; }
  // Started for the about box only: the program ends without the window showing.
  bool terminated() const { return terminated_; }
  ConfigState& state() { return state_; }
  const TLang& lang() const { return lang_; }
  Notebook& notebook() { return notebook_; }
  // Makes, labels and fills the page of that name, Folders, Icons or
  // Clipboard, unless made.
  void CompletePage(const std::string& name);
  // The same for all three.
  void CompletePages();

  // Handlers.
  void SBPagesClick(Control& sender);
  // Ctrl+Tab and the other page keys: the next or previous page in the left
  // bar's order, round the end.
  void PageKey(int step);
  void SBAboutClick();
  void SpeedButApplyClick();
  void SpeedButCloseClick();
  void NeedRefreshClick() { state_.needRefresh = true; }

  // The left bar and its buttons.
  std::unique_ptr<Form> Panel1;
  std::unique_ptr<FlatButton> SBAppear;
  std::unique_ptr<FlatButton> SBMenus;
  std::unique_ptr<FlatButton> SBIcons;
  std::unique_ptr<FlatButton> SBClipbrd;
  std::unique_ptr<FlatButton> SBAbout;
  // The page area and its pages.
  std::unique_ptr<Form> Notebook1;
  std::unique_ptr<Form> PageAppearance;
  std::unique_ptr<Form> PageFolders;
  std::unique_ptr<Form> PageIcons;
  std::unique_ptr<Form> PageClipboard;
  std::unique_ptr<AppearancePage> appearance;
  std::unique_ptr<FoldersPage> folders;
  std::unique_ptr<IconsPage> icons;
  std::unique_ptr<ClipboardPage> clipboard;
  // The strip below the pages.
  std::unique_ptr<Form> Panel2;
  std::unique_ptr<FlatButton> SpeedButApply;
  std::unique_ptr<FlatButton> SpeedButClose;

 private:
  void MakeControls();
  void FormCreate();
  void SetUpLanguage();
  void ApplyCaptions();
  void ReadStore();
  void TellWhatIsKept(const SaveScope& scope);

  ConfigPlatform platform_;
  Ui& ui_;
  TLang lang_;
  ConfigState state_;
  Notebook notebook_;
  bool terminated_ = false;
  bool langLoaded_ = false;
  // What the about box names.
  std::string aboutProductName_;
  std::string aboutVersion_;
};

}  // namespace tessaro
