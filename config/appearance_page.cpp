#include "config/appearance_page.h"

#include "common/store/button_font_ui.h"
#include "config/background_preview.h"
#include "config/page_layout.h"

namespace tessaro {
namespace {

// The preview of the panel's background, on the page.
constexpr Rect kPreview{18, 168, 204, 224};
constexpr const char* kPictureFilter =
    "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
    "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";
// Said, with the file's name, when a chosen picture does not load.
constexpr int kPictureNotLoadedMessage = 23;

}  // namespace

AppearancePage::AppearancePage(Ui& ui, Form& window, Form& page, ConfigState& state, const TLang& lang)
    : ui_(ui), window_(window), state_(state), lang_(lang) {
  const DpiScale& scale = state.scale;
  Label9 = MakePageTitle(ui, page, scale, "Appearance");
  Bevel1 = MakePageRule(ui, page, scale);
  RGTopBottom = ui.Create<RadioGroup>(page, [&](RadioGroup& group) {
    Place(group, scale, {8, 32, 389, 72});
    group.set_caption(" Location ");
    group.set_items({"Top", "Bottom"});
    group.set_columns(2);
  });
  RGTopBottom->set_on_click([this](Control&) { NeedRefreshClick(); });

  GBBackground = MakeGroupBox(ui, page, scale, " Background picture ", {8, 76, 389, 144});
  CBNoneBckgrnd = MakeCheckBox(ui, page, scale, "None", {18, 94, 74, 111});
  CBNoneBckgrnd->set_on_click([this](Control&) { CBNoneBckgrndClick(); });
  SBBckgColor = MakePageButton(ui, page, scale, "Background color", {78, 92, 198, 113});
  SBBckgColor->set_on_click([this](Control&) { SBBckgColorClick(); });
  ChBBorder = MakeCheckBox(ui, page, scale, "3D border", {214, 94, 310, 111});
  ChBBorder->set_on_click([this](Control&) { ChBBorderClick(); });
  FileLabelBackGrnd = ui.Create<TFileLabel>(page, [&](TFileLabel& label) {
    Place(label, scale, {18, 122, 329, 136});
    Font font = label.font();
    font.color = 0x800000;  // navy
    label.set_font(font);
  });
  SBBackGrnd = MakePageButton(ui, page, scale, "Browse", {333, 117, 383, 138});
  SBBackGrnd->set_on_click([this](Control&) { SBBackGrndClick(); });

  GBButtons = MakeGroupBox(ui, page, scale, " Buttons ", {8, 150, 389, 277});
  Image1 = MakePanel(ui, page, scale(kPreview), page.color());
  Image1->set_on_paint([this](Form&, Canvas& canvas) {
    if (!previewImage->Empty()) canvas.Draw(0, 0, *previewImage);
  });
  SBMenuFont = MakePageButton(ui, *Image1, scale, "Change menu button font", {5, 5, 181, 26});
  SBMenuFont->set_on_click([this](Control& sender) { SBMenuFontClick(sender); });
  SBGroupFont = MakePageButton(ui, *Image1, scale, "Change group button font", {5, 30, 181, 51});
  SBGroupFont->set_group_index(1);
  SBGroupFont->set_allow_all_up(true);
  SBGroupFont->set_down(true);
  SBGroupFont->set_on_click([this](Control& sender) { SBMenuFontClick(sender); });

  ChBFixedMenuButWidth = MakeCheckBox(ui, page, scale, "Fixed width", {214, 170, 312, 187});
  ChBFixedMenuButWidth->set_on_click([this](Control&) { ChBFixedMenuButWidthClick(); });
  SEMenuButWidth = MakeSpinEdit(ui, page, scale, {318, 168, 380, 189}, 5, 500, 1, 4);
  Label15 = MakeLabel(ui, page, scale, "Group button width:", {214, 199, 314, 212});
  SEGroupButWidth = MakeSpinEdit(ui, page, scale, {318, 195, 380, 216}, 5, 500, 1, 4);
  ChBShowPanelOnMouseMove = MakeCheckBox(ui, page, scale, "Show panel on mouse move", {18, 231, 208, 248});
  ChBOnTop = MakeCheckBox(ui, page, scale, "Always on top", {214, 231, 380, 248});
  ChBAutoHide = MakeCheckBox(ui, page, scale, "Auto hide panel with delay:", {18, 253, 178, 270});
  ChBAutoHide->set_on_click([this](Control&) { ChBAutoHideClick(); });
  SEAutoHideDelay = MakeSpinEdit(ui, page, scale, {180, 251, 242, 272}, 0, 0, 100, 4);
  Label13 = MakeLabel(ui, page, scale, "ms", {246, 255, 276, 268});

  previewPicture = ui.CreateBitmap();
  previewImage = ui.CreateBitmap();
  EnableBackgroundControls();
}

AppearancePage::~AppearancePage() = default;

void AppearancePage::ApplyCaptions(const TLang& lang) {
  Label9->set_caption(lang.CaptionText(14));
  Label13->set_caption(lang.CaptionText(15));
  RGTopBottom->set_caption(" " + lang.CaptionText(16) + " ");
  RGTopBottom->set_item(0, lang.CaptionText(17));
  RGTopBottom->set_item(1, lang.CaptionText(18));
  GBBackground->set_caption(" " + lang.CaptionText(19) + " ");
  SBBackGrnd->set_caption(lang.CaptionText(20));
  SBBckgColor->set_caption(lang.CaptionText(21));
  CBNoneBckgrnd->set_caption(lang.CaptionText(22));
  ChBBorder->set_caption(lang.CaptionText(23));
  GBButtons->set_caption(" " + lang.CaptionText(24) + " ");
  SBMenuFont->set_caption(lang.CaptionText(25));
  SBGroupFont->set_caption(lang.CaptionText(26));
  Label15->set_caption(lang.CaptionText(27));
  ChBFixedMenuButWidth->set_caption(lang.CaptionText(28));
  ChBAutoHide->set_caption(lang.CaptionText(29));
  ChBShowPanelOnMouseMove->set_caption(lang.CaptionText(30));
  ChBOnTop->set_caption(lang.CaptionText(31));
}

void AppearancePage::TakeButtonFonts() {
  state_.settings.MenuFont = ToButtonFont(SBMenuFont->font());
  state_.settings.GroupFont = ToButtonFont(SBGroupFont->font());
}

void AppearancePage::Fill() {
  const PanelSettings& s = state_.settings;
  RGTopBottom->set_item_index(s.PanelTop ? 0 : 1);
  CBNoneBckgrnd->set_checked(s.NoneBckgrnd);
  EnableBackgroundControls();
  FileLabelBackGrnd->SetFileName(s.BackBMPName);
  ChBBorder->set_checked(s.Border3D);
  ChBShowPanelOnMouseMove->set_checked(s.ShowPanelOnMouseMove);
  ChBAutoHide->set_checked(s.AutoHidePanel);
  SEAutoHideDelay->set_value(s.AutoHideDelay);
  SEAutoHideDelay->set_enabled(ChBAutoHide->checked());
  ChBOnTop->set_checked(s.OnTop);
  ChBFixedMenuButWidth->set_checked(s.FixedMenuButWidth);
  SEMenuButWidth->set_value(s.MenuButWidth);
  SEGroupButWidth->set_value(s.GroupButWidth);
  SEMenuButWidth->set_enabled(ChBFixedMenuButWidth->checked());
}

void AppearancePage::PutButtonFonts() {
  SBMenuFont->set_font(ToFont(state_.settings.MenuFont));
  SBGroupFont->set_font(ToFont(state_.settings.GroupFont));
}

void AppearancePage::CopyTo(PanelSettings& s) const {
  s.PanelTop = RGTopBottom->item_index() == 0;
  s.Border3D = ChBBorder->checked();
  s.ShowPanelOnMouseMove = ChBShowPanelOnMouseMove->checked();
  s.AutoHidePanel = ChBAutoHide->checked();
  s.AutoHideDelay = SEAutoHideDelay->value();
  s.OnTop = ChBOnTop->checked();
  s.FixedMenuButWidth = ChBFixedMenuButWidth->checked();
  s.GroupButWidth = SEGroupButWidth->value();
  s.MenuButWidth = SEMenuButWidth->value();
}

void AppearancePage::DrawBackgroundPreview() {
  tessaro::DrawBackgroundPreview(state_.settings, *previewPicture, *previewImage,
                                 {Image1->width(), Image1->height()});
  Image1->Repaint();
}

void AppearancePage::EnableBackgroundControls() {
  const bool none = CBNoneBckgrnd->checked();
  SBBackGrnd->set_enabled(!none);
  FileLabelBackGrnd->set_enabled(!none);
  SBBckgColor->set_enabled(none);
}

void AppearancePage::CBNoneBckgrndClick() {
  state_.settings.NoneBckgrnd = CBNoneBckgrnd->checked();
  EnableBackgroundControls();
  DrawBackgroundPreview();
}

// A file that does not load as a picture is refused with a message: the
// previous choice, and the preview, stay as they were.
void AppearancePage::SBBackGrndClick() {
  const std::optional<std::string> file = ui_.dialogs().OpenPicture(kPictureFilter);
  if (!file) return;
  if (!previewPicture->LoadFromFile(*file)) {
    ui_.dialogs().MessageBox(lang_.MessageText(kPictureNotLoadedMessage) + ": \"" + *file + "\"",
                             window_.caption(), BoxIcon::Warning, BoxButtons::Ok);
    return;
  }
  state_.settings.BackBMPName = *file;
  FileLabelBackGrnd->SetFileName(*file);
  state_.settings.NoneBckgrnd = false;
  DrawBackgroundPreview();
}

void AppearancePage::SBBckgColorClick() {
  const std::optional<Color> color =
      ui_.dialogs().ChooseColor(static_cast<Color>(state_.settings.BackgroundColor));
  if (!color) return;
  state_.settings.BackgroundColor = static_cast<std::int32_t>(*color);
  NeedRefreshClick();
  DrawBackgroundPreview();
}

void AppearancePage::ChBBorderClick() {
  state_.settings.Border3D = ChBBorder->checked();
  DrawBackgroundPreview();
}

// The dialog's Apply and its OK both go through FontDialog1Apply; a font
// applied and then cancelled stays.
void AppearancePage::SBMenuFontClick(Control& sender) {
  editingMenuFont_ = &sender == SBMenuFont.get();
  FlatButton& button = editingMenuFont_ ? *SBMenuFont : *SBGroupFont;
  const std::optional<Font> chosen =
      ui_.dialogs().ChooseFont(button.font(), [this](const Font& font) { FontDialog1Apply(font); });
  if (chosen) FontDialog1Apply(*chosen);
  if (!editingMenuFont_) SBGroupFont->set_down(true);
}

void AppearancePage::FontDialog1Apply(const Font& font) {
  if (editingMenuFont_) {
    state_.settings.MenuFont = ToButtonFont(font);
    SBMenuFont->set_font(font);
  } else {
    state_.settings.GroupFont = ToButtonFont(font);
    SBGroupFont->set_font(font);
  }
}

void AppearancePage::ChBFixedMenuButWidthClick() {
  SEMenuButWidth->set_enabled(ChBFixedMenuButWidth->checked());
}

void AppearancePage::ChBAutoHideClick() {
  SEAutoHideDelay->set_enabled(ChBAutoHide->checked());
}

}  // namespace tessaro
