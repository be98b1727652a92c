#pragma once
// The Clipboard page: the header written to new clipboard files, the
// divider and time stamp, the largest clipboard text taken, the key that
// captures the clipboard, whether new files are Unicode and whether each
// capture shows a balloon. Only "Write header to file" is stored at once;
// Apply reads the rest (CopyTo).

#include <memory>

#include "common/lang/lang.h"
#include "common/ui/ui.h"
#include "config/config_state.h"

namespace tessaro {

class ClipboardPage {
 public:
  ClipboardPage(Ui& ui, Form& page, ConfigState& state);

  void ApplyCaptions(const TLang& lang);
  // The settings onto the controls (start-up step 12).
  void Fill();
  void CopyTo(PanelSettings& settings) const;

  void ChBWriteHeaderClick();

  std::unique_ptr<Label> Label12;
  std::unique_ptr<HorizontalRule> Bevel2;
  std::unique_ptr<GroupBox> GBHeader;
  std::unique_ptr<CheckBox> ChBWriteHeader;
  std::unique_ptr<CheckBox> ChBWriteTimeStamp;
  std::unique_ptr<Label> Label4;
  std::unique_ptr<EditBox> EHeaderChar;
  std::unique_ptr<Label> Label7;
  std::unique_ptr<EditBox> EDivideChar;
  std::unique_ptr<Label> Label5;
  std::unique_ptr<SpinEdit> SENumHeaderChars;
  std::unique_ptr<Label> Label6;
  std::unique_ptr<EditBox> EHeaderString;
  std::unique_ptr<Label> Label2;
  std::unique_ptr<SpinEdit> SEClMaxSz;
  std::unique_ptr<Label> LabelCaptureHotKey;
  std::unique_ptr<HotKeyEdit> HKCaptureHotKey;
  std::unique_ptr<CheckBox> ChBNewFilesUtf8;
  std::unique_ptr<CheckBox> ChBCaptureBalloon;

 private:
  ConfigState& state_;
};

}  // namespace tessaro
