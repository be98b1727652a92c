#include "config/form_config.h"

#include <functional>
#include <vector>

#include "common/base/error.h"
#include "common/store/settings_operations.h"
#include "common/store/store_reading.h"
#include "config/page_layout.h"

namespace tessaro {
namespace {

constexpr const char* kBuiltInCaption = "Tessaro Configuration";
// Why Apply keeps part of the store: settings after one that could not be
// read, or lists that could not be read whole.
constexpr int kSettingsKeptMessage = 19;
constexpr int kListsKeptMessage = 20;
// Red 168, green 217, blue 194.
constexpr Color kWindowColor = 12769704;
constexpr Color kBarColor = 0x808080;
// The window's parts as designed at 96 DPI, in its client area.
constexpr Size kClient{477, 321};
constexpr Rect kBar{0, 0, 76, 321};
constexpr Rect kPageArea{80, 2, 477, 281};
constexpr Rect kButtonStrip{80, 283, 477, 321};

// A button of the left bar: white caption, picture from the program's resources.
std::unique_ptr<FlatButton> MakeBarButton(Ui& ui, Form& bar, const DpiScale& scale,
                                          const std::string& caption, const std::string& picture,
                                          Rect designed, GlyphLayout layout) {
  auto button = ui.CreateFlatButton(bar, [&](FlatButton& b) {
    Place(b, scale, designed);
    b.set_caption(caption);
    b.set_flat(true);
    b.set_tab_stop(true);
    b.set_layout(layout);
    Font font = b.font();
    font.color = kColorWhite;
    b.set_font(font);
  });
  LoadGlyph(ui, *button, picture);
  return button;
}

std::unique_ptr<Form> MakePage(Ui& ui, Form& notebook) {
  return ui.CreateForm({.caption = "",
                        .width = notebook.width(),
                        .height = notebook.height(),
                        .color = kWindowColor,
                        .visible = false,
                        .parent = &notebook});
}

}  // namespace

TFormConfig::TFormConfig(const ConfigPlatform& platform)
    : platform_(platform), ui_(platform.ui), lang_(platform.langSource, platform.codec) {
  MakeControls();
  FormCreate();
}

TFormConfig::~TFormConfig() = default;

void TFormConfig::MakeControls() {
  state_.scale = DpiScale(ui_.screen().Dpi());
  const DpiScale& scale = state_.scale;
  const Size client = scale(kClient);
  form_ = ui_.CreateForm({.caption = kBuiltInCaption,
                          .width = client.width,
                          .height = client.height,
                          .color = kWindowColor,
                          .border = FormBorder::Dialog,
                          .screen_center = true,
                          .taskbar_button = true});

  Panel1 = MakePanel(ui_, *form_, scale(kBar), kBarColor);
  Panel1->set_on_paint([](Form& bar, Canvas& canvas) {
    canvas.Frame3D({0, 0, bar.width(), bar.height()}, kColorBtnShadow, kColorBtnHighlight);
  });
  SBAppear = MakeBarButton(ui_, *Panel1, scale, "Appearance", "APPEARANCE", {5, 6, 71, 67}, GlyphLayout::Top);
  SBMenus = MakeBarButton(ui_, *Panel1, scale, "Folders", "FOLDERS", {5, 70, 71, 131}, GlyphLayout::Top);
  SBIcons = MakeBarButton(ui_, *Panel1, scale, "Icons", "ICONS", {5, 134, 71, 195}, GlyphLayout::Top);
  SBClipbrd =
      MakeBarButton(ui_, *Panel1, scale, "Clipboard", "CLIPBOARD", {5, 198, 71, 259}, GlyphLayout::Top);
  SBAbout = MakeBarButton(ui_, *Panel1, scale, "About", "ABOUT", {5, 282, 71, 315}, GlyphLayout::Left);
  for (FlatButton* button : {SBAppear.get(), SBMenus.get(), SBIcons.get(), SBClipbrd.get()}) {
    button->set_on_click([this](Control& sender) { SBPagesClick(sender); });
  }
  SBAbout->set_on_click([this](Control&) { SBAboutClick(); });
  form_->set_on_page_key([this](Form&, int step) { PageKey(step); });

  // Controls reach down to the bottom of a page as designed, so the page area
  // is as high as a page scaled, which the scaled edges may miss by a pixel.
  Rect pageArea = scale(kPageArea);
  pageArea.bottom = pageArea.top + scale(kPageArea.height());
  Notebook1 = MakePanel(ui_, *form_, pageArea, kWindowColor);
  PageAppearance = MakePage(ui_, *Notebook1);
  PageFolders = MakePage(ui_, *Notebook1);
  PageIcons = MakePage(ui_, *Notebook1);
  PageClipboard = MakePage(ui_, *Notebook1);
  notebook_.AddPage("Appearance", *PageAppearance);
  notebook_.AddPage("Folders", *PageFolders);
  notebook_.AddPage("Icons", *PageIcons);
  notebook_.AddPage("Clipboard", *PageClipboard);
  appearance = std::make_unique<AppearancePage>(ui_, *form_, *PageAppearance, state_, lang_);

  Panel2 = MakePanel(ui_, *form_, scale(kButtonStrip), kWindowColor);
  SpeedButApply = MakePageButton(ui_, *Panel2, scale, "Apply", {214, 7, 294, 32});
  SpeedButApply->set_on_click([this](Control&) { SpeedButApplyClick(); });
  SpeedButClose = MakePageButton(ui_, *Panel2, scale, "Close", {302, 7, 382, 32});
  LoadGlyph(ui_, *SpeedButApply, "APPLY");
  LoadGlyph(ui_, *SpeedButClose, "CLOSE");
  SpeedButClose->set_on_click([this](Control&) { SpeedButCloseClick(); });
  // A folder scan running when the window closes ends with it.
  form_->set_on_close([this](Form&) {
    if (icons) icons->StopScan();
  });
}

// Start-up, in this order.
void TFormConfig::FormCreate() {
  // 1 and 2: the program folder, the about box's version, the language pack.
  aboutVersion_ = TESSARO_VERSION;
  SetUpLanguage();
  langLoaded_ = lang_.LoadLanguage() == TLang::kLoaded;
  if (!langLoaded_) {
    ui_.dialogs().MessageBox("Error in language pack", kBuiltInCaption, BoxIcon::Information, BoxButtons::Ok);
  } else {
    ApplyCaptions();
  }
  // 3: the about box's product and version, and the window caption once
  // more, whether the pack loaded or not.
  aboutProductName_ = "Tessaro";
  aboutVersion_ = TESSARO_VERSION;
  form_->set_caption(lang_.CaptionText(4));
  // 4: only the about box; the window never shows.
  if (platform_.aboutRequested) {
    SBAboutClick();
    form_->set_top(-2000);
    terminated_ = true;
  }
  // 5 and 6: empty lists, the fonts as the two font buttons are laid out.
  state_.lists = StoredLists{};
  appearance->TakeButtonFonts();
  state_.needRefresh = false;
  // 7.
  ReadStore();
  // 8 to 12.
  appearance->DrawBackgroundPreview();
  appearance->Fill();
  if (!platform_.pagesAfterShow) CompletePages();
  // 13.
  state_.lastFolderDir = "C:\\";
  notebook_.ShowPage("Appearance");
  // 14.
  appearance->PutButtonFonts();
  // 15: filling the controls raised their click handlers as a user's clicks
  // would; none of that counts as an edit.
  state_.needRefresh = false;
}

void TFormConfig::SetUpLanguage() {
  lang_.SetProgramDir(platform_.programDir);
  lang_.SetAsIniFile(false);
  lang_.SetDefaultLangFile("cf_eng.lng");
  lang_.SetProgramName(kBuiltInCaption);
  lang_.SetRootKey(THKEY::lgHKCU);
  lang_.SetIniKey("Software\\Orvenset\\Tessaro\\LangConfig");
}

void TFormConfig::ApplyCaptions() {
  form_->set_caption(lang_.CaptionText(4));
  SBAppear->set_caption(lang_.CaptionText(6));
  SBMenus->set_caption(lang_.CaptionText(7));
  SBClipbrd->set_caption(lang_.CaptionText(8));
  SBIcons->set_caption(lang_.CaptionText(9));
  SBAbout->set_caption(lang_.CaptionText(10));
  SpeedButApply->set_caption(lang_.CaptionText(11));
  SpeedButClose->set_caption(lang_.CaptionText(12));
  appearance->ApplyCaptions(lang_);
}

void TFormConfig::CompletePage(const std::string& name) {
  const EditorEnv editors{.ui = ui_,
                          .window = *form_,
                          .lang = lang_,
                          .state = state_,
                          .owner = platform_.windowOf ? platform_.windowOf(*form_) : 0,
                          .folderBrowser = platform_.folderBrowser,
                          .fileSearch = platform_.fileSearch};
  // Filling raises the controls' click handlers as a user's clicks would;
  // none of that counts as an edit.
  const bool needRefresh = state_.needRefresh;
  if (name == "Folders" && !folders) {
    folders = std::make_unique<FoldersPage>(editors, *PageFolders);
    if (langLoaded_) folders->ApplyCaptions(lang_);
    folders->Fill();
  } else if (name == "Icons" && !icons) {
    icons = std::make_unique<IconsPage>(editors, *PageIcons);
    if (langLoaded_) icons->ApplyCaptions(lang_);
    icons->Fill();
  } else if (name == "Clipboard" && !clipboard) {
    clipboard = std::make_unique<ClipboardPage>(ui_, *PageClipboard, state_);
    if (langLoaded_) clipboard->ApplyCaptions(lang_);
    clipboard->Fill();
  }
  state_.needRefresh = needRefresh;
}

void TFormConfig::CompletePages() {
  for (const char* name : {"Folders", "Icons", "Clipboard"}) CompletePage(name);
}

// The settings, NeedRefresh = false and the lists in one open of the store.
// Each read stops at a failing value; start-up goes on with what was read,
// so the window shows it, and the errors are shown once the store is closed.
void TFormConfig::ReadStore() {
  std::vector<TessaroError> failures;
  const auto attempt = [&failures](const std::function<void()>& read) {
    try {
      read();
    } catch (const TessaroError& error) {
      failures.push_back(error);
    }
  };
  attempt([&] {
    StoreReading reading(platform_.registry);
    attempt([&] {
      reading.Settings(state_.settings, &state_.settingsReached);
      state_.settingsReadWhole = true;
    });
    attempt([&] { reading.ClearNeedRefresh(); });
    attempt([&] {
      reading.ConfigLists(state_.lists);
      state_.listsReadWhole = true;
    });
  });
  for (const TessaroError& failure : failures) ui_.guard().Report(failure);
}

void TFormConfig::SBPagesClick(Control& sender) {
  const char* name = &sender == SBAppear.get()    ? "Appearance"
                     : &sender == SBMenus.get()   ? "Folders"
                     : &sender == SBIcons.get()   ? "Icons"
                     : &sender == SBClipbrd.get() ? "Clipboard"
                                                  : nullptr;
  if (!name) return;
  CompletePage(name);
  notebook_.ShowPage(name);
}

void TFormConfig::PageKey(int step) {
  const std::string name = notebook_.NextPage(step);
  CompletePage(name);
  notebook_.ShowPage(name);
}

void TFormConfig::SBAboutClick() {
  if (platform_.showAbout) platform_.showAbout(aboutProductName_, aboutVersion_);
}

void TFormConfig::SpeedButApplyClick() {
  CompletePages();
  PanelSettings& s = state_.settings;
  appearance->CopyTo(s);
  folders->CopyTo(s, state_.lists);
  icons->CopyTo(s, state_.lists);
  clipboard->CopyTo(s);
  const SaveScope scope =
      ScopeOfConfigLoad(state_.listsReadWhole, state_.settingsReadWhole ? nullptr : &state_.settingsReached);
  TellWhatIsKept(scope);
  SaveAll(platform_.registry, s, state_.lists, state_.needRefresh, platform_.programDir, scope);
}

// Once a run, the first Apply that cannot write everything says why.
void TFormConfig::TellWhatIsKept(const SaveScope& scope) {
  if (state_.toldWhatIsKept || (scope.lists && !scope.settings)) return;
  state_.toldWhatIsKept = true;
  std::string text;
  if (scope.settings) text = lang_.MessageText(kSettingsKeptMessage);
  if (!scope.lists) text += (text.empty() ? "" : "\n\n") + lang_.MessageText(kListsKeptMessage);
  ui_.dialogs().MessageBox(text, form_->caption(), BoxIcon::Warning, BoxButtons::Ok);
}

void TFormConfig::SpeedButCloseClick() {
  form_->Close();
}

}  // namespace tessaro
