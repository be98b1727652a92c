// The commands of the panel's popup menu.

#include "common/store/settings_operations.h"
#include "panel/form_main.h"

namespace tessaro {
namespace {

constexpr const char* kConfigProgram = "config.exe";
constexpr const char* kHelpPage = "HELP\\tessaro.htm";

}  // namespace

void TFormMain::SetMenuHandlers() {
  menu_.MenuItemOnTop.set_on_click([this](MenuItem&) { MenuItemOnTopClick(); });
  menu_.miAutohide.set_on_click([this](MenuItem&) { miAutohideClick(); });
  menu_.MenuItemRefresh.set_on_click([this](MenuItem&) { MenuItemRefreshClick(); });
  menu_.MenuItemConfig.set_on_click([this](MenuItem&) { MenuItemConfigClick(); });
  menu_.miAbout.set_on_click([this](MenuItem&) { miAboutClick(); });
  menu_.miHelp.set_on_click([this](MenuItem&) { miHelpClick(); });
  menu_.miWebsite.set_on_click([this](MenuItem&) { miWebsiteClick(); });
  menu_.MenuItemExit.set_on_click([this](MenuItem&) { form_->Close(); });
}

void TFormMain::ShowMessage(const std::string& text) {
  ui_.dialogs().MessageBox(text, ui_.guard().title(), BoxIcon::None, BoxButtons::Ok);
}

std::string TFormMain::ConfigProgram() const {
  return platform_.programDir + kConfigProgram;
}

void TFormMain::ConfigNotStarted() {
  ShowMessage(Lang1.MessageText(11) + ": " + ConfigProgram());
  FormShow();
}

// Both flags reach the store with the next SaveLists.
void TFormMain::MenuItemOnTopClick() {
  menu_.MenuItemOnTop.set_checked(!menu_.MenuItemOnTop.checked());
  settings_.OnTop = menu_.MenuItemOnTop.checked();
  form_->set_stay_on_top(settings_.OnTop);
}

void TFormMain::miAutohideClick() {
  menu_.miAutohide.set_checked(!menu_.miAutohide.checked());
  settings_.AutoHidePanel = menu_.miAutohide.checked();
}

void TFormMain::MenuItemRefreshClick() {
  SaveLoadedLists();
  BuildPanel();
}

// The panel saves first, so the configuration program reads the menu's
// toggles and the panel's edits; it then waits, without handling messages,
// until that program has ended; NeedRefresh then says how much to reload.
void TFormMain::MenuItemConfigClick() {
  SaveLists();
  // Its note about lists it cannot save may wait while the panel closes.
  if (form_->closed()) return;
  Slide(false);
  if (!shell_.StartProgram("\"" + ConfigProgram() + "\"", false, true)) {
    ConfigNotStarted();
  } else if (ReadNeedRefresh(platform_.registry)) {
    BuildPanel();
  } else {
    LightReload();
  }
  Slide(true);
  form_->Repaint();
}

// The scalar settings only: lists, buttons and the window's edge, left and
// width stay; a bottom-docked panel keeps its lower edge. The edge is the one
// the window is docked at, not a new one in the store. The two toggles the
// menu also offers take effect at once, check marks included, and so does
// the capture key.
void TFormMain::LightReload() {
  LoadSettings(platform_.registry, settings_);
  ApplyStoredSettings();
  ApplyToggles();
  LoadBackground();
  strips_->LayoutGroups();
  strips_->LayoutFolderButtons();
  metrics_.PanelHeight = BasePanelHeight();
  const int top = metrics_.PanelTop ? form_->top() : form_->top() + form_->height() - metrics_.PanelHeight;
  form_->SetBounds(form_->left(), top, form_->width(), metrics_.PanelHeight);
  strips_->LayoutAllLinks();
  ApplyCaptureKey();
}

void TFormMain::miAboutClick() {
  if (!shell_.StartProgram("\"" + ConfigProgram() + "\" /about", false, false)) ConfigNotStarted();
}

// The shell's own error box comes first; a panel closed while it waited
// asks nothing more.
void TFormMain::miHelpClick() {
  const std::string page = platform_.programDir + kHelpPage;
  if (!shell_.ExecuteItem(PanelWindow(), "open", page, "") && !form_->closed()) {
    ShowMessage(Lang1.MessageText(22) + " " + page);
  }
  FormShow();
}

void TFormMain::miWebsiteClick() {
  const std::string address = TESSARO_WEBSITE;
  if (!shell_.ExecuteItem(PanelWindow(), "open", address, "") && !form_->closed()) {
    ShowMessage(Lang1.MessageText(23) + " " + address);
  }
  FormShow();
}

}  // namespace tessaro
