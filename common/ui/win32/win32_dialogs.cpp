#include "common/ui/win32/win32_dialogs.h"

#include "common/base/win32/wide.h"
#include "common/ui/win32/chooser_dialogs.h"
#include "common/ui/win32/input_box.h"

namespace tessaro {
namespace {

UINT IconFlag(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information:
      return MB_ICONINFORMATION;
    case BoxIcon::Warning:
      return MB_ICONWARNING;
    case BoxIcon::Error:
      return MB_ICONERROR;
    case BoxIcon::Question:
      return MB_ICONQUESTION;
    case BoxIcon::None:
      break;
  }
  return 0;
}

UINT ButtonFlag(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::OkCancel:
      return MB_OKCANCEL;
    case BoxButtons::YesNo:
      return MB_YESNO;
    case BoxButtons::YesNoCancel:
      return MB_YESNOCANCEL;
    case BoxButtons::Ok:
      break;
  }
  return MB_OK;
}

}  // namespace

BoxAnswer Win32Dialogs::MessageBox(const std::string& text, const std::string& title, BoxIcon icon,
                                   BoxButtons buttons) {
  const int result = ::MessageBoxW(owner_ ? owner_() : nullptr, ToWide(text).c_str(), ToWide(title).c_str(),
                                   IconFlag(icon) | ButtonFlag(buttons));
  switch (result) {
    case IDOK:
      return BoxAnswer::Ok;
    case IDYES:
      return BoxAnswer::Yes;
    case IDNO:
      return BoxAnswer::No;
    default:
      return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
  }
}

std::optional<std::string> Win32Dialogs::InputBox(const std::string& title, const std::string& prompt,
                                                  const std::string& preset) {
  return ShowInputBox(owner_ ? owner_() : nullptr, title, prompt, preset);
}

std::optional<std::string> Win32Dialogs::OpenPicture(const std::string& filter) {
  return ShowPictureDialog(owner_ ? owner_() : nullptr, filter);
}

std::vector<std::string> Win32Dialogs::OpenFiles() {
  return ShowOpenFilesDialog(owner_ ? owner_() : nullptr);
}

std::optional<Color> Win32Dialogs::ChooseColor(Color preset) {
  return ShowColorDialog(owner_ ? owner_() : nullptr, preset);
}

std::optional<Font> Win32Dialogs::ChooseFont(const Font& preset, const FontApplied& onApply) {
  return ShowFontDialog(owner_ ? owner_() : nullptr, preset, onApply);
}

}  // namespace tessaro
