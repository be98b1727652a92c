#pragma once
// The Appearance page: location, background picture or colour with its
// preview, the two button fonts, button widths and the panel's behaviour.
// Handlers that the settings follow at once (None, picture, colour, 3D
// border, fonts) store into the settings record; the rest is read by Apply
// (CopyTo).

#include <memory>

#include "common/lang/lang.h"
#include "common/ui/ui.h"
#include "config/config_state.h"
#include "config/controls/file_label.h"

namespace tessaro {

class AppearancePage {
 public:
  // The page's controls are made on page, in tab order; window (its caption
  // titles the page's boxes) holds it.
  AppearancePage(Ui& ui, Form& window, Form& page, ConfigState& state, const TLang& lang);
  ~AppearancePage();

  void ApplyCaptions(const TLang& lang);
  // The fonts the two font buttons are laid out with, into the settings (start-up step 6).
  void TakeButtonFonts();
  // The settings onto the controls (start-up step 9).
  void Fill();
  // The settings' fonts onto the two font buttons (start-up step 14).
  void PutButtonFonts();
  // The controls Apply reads, into the settings.
  void CopyTo(PanelSettings& settings) const;

  void DrawBackgroundPreview();

  // Handlers.
  void NeedRefreshClick() { state_.needRefresh = true; }
  void CBNoneBckgrndClick();
  void SBBackGrndClick();
  void SBBckgColorClick();
  void ChBBorderClick();
  void SBMenuFontClick(Control& sender);
  void FontDialog1Apply(const Font& font);
  void ChBFixedMenuButWidthClick();
  void ChBAutoHideClick();

  std::unique_ptr<Label> Label9;
  std::unique_ptr<HorizontalRule> Bevel1;
  std::unique_ptr<RadioGroup> RGTopBottom;
  std::unique_ptr<GroupBox> GBBackground;
  std::unique_ptr<CheckBox> CBNoneBckgrnd;
  std::unique_ptr<FlatButton> SBBckgColor;
  std::unique_ptr<CheckBox> ChBBorder;
  std::unique_ptr<TFileLabel> FileLabelBackGrnd;
  std::unique_ptr<FlatButton> SBBackGrnd;
  std::unique_ptr<GroupBox> GBButtons;
  std::unique_ptr<Form> Image1;
  std::unique_ptr<FlatButton> SBMenuFont;
  std::unique_ptr<FlatButton> SBGroupFont;
  std::unique_ptr<CheckBox> ChBFixedMenuButWidth;
  std::unique_ptr<SpinEdit> SEMenuButWidth;
  std::unique_ptr<Label> Label15;
  std::unique_ptr<SpinEdit> SEGroupButWidth;
  std::unique_ptr<CheckBox> ChBShowPanelOnMouseMove;
  std::unique_ptr<CheckBox> ChBOnTop;
  std::unique_ptr<CheckBox> ChBAutoHide;
  std::unique_ptr<SpinEdit> SEAutoHideDelay;
  std::unique_ptr<Label> Label13;

  // The picture the background file is loaded into, and the preview image.
  std::unique_ptr<Bitmap> previewPicture;
  std::unique_ptr<Bitmap> previewImage;

 private:
  void EnableBackgroundControls();

  Ui& ui_;
  Form& window_;
  ConfigState& state_;
  const TLang& lang_;
  // Which font the font dialog edits: the menu button font, else the group button font.
  bool editingMenuFont_ = true;
};

}  // namespace tessaro
