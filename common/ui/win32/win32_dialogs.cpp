#include "common/ui/win32/win32_dialogs.h"

#include "common/base/win32/wide.h"
#include "common/ui/win32/chooser_dialogs.h"
#include "common/ui/win32/input_box.h"
#include "common/ui/win32/open_boxes.h"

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

// A box's buttons, and the one that answers it as if it was closed without
// choosing.
struct BoxStyle {
  UINT flag;
  int endCommand;
};

BoxStyle StyleOf(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::OkCancel:
      return {MB_OKCANCEL, IDCANCEL};
    case BoxButtons::YesNo:
      return {MB_YESNO, IDNO};
    case BoxButtons::YesNoCancel:
      return {MB_YESNOCANCEL, IDCANCEL};
    case BoxButtons::Ok:
      break;
  }
  return {MB_OK, IDOK};
}

}  // namespace

BoxAnswer Win32Dialogs::MessageBox(const std::string& text, const std::string& title, BoxIcon icon,
                                   BoxButtons buttons) {
  const BoxStyle style = StyleOf(buttons);
  const OpenBox box(style.endCommand);
  const int result =
      ::MessageBoxW(Owner(), ToWide(text).c_str(), ToWide(title).c_str(), IconFlag(icon) | style.flag);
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
  const OpenBox box(IDCANCEL);
  return ShowInputBox(Owner(), title, prompt, preset);
}

std::optional<std::string> Win32Dialogs::OpenPicture(const std::string& filter) {
  const OpenBox box(IDCANCEL);
  return ShowPictureDialog(Owner(), filter);
}

std::vector<std::string> Win32Dialogs::OpenFiles() {
  const OpenBox box(IDCANCEL);
  return ShowOpenFilesDialog(Owner());
}

std::optional<Color> Win32Dialogs::ChooseColor(Color preset) {
  const OpenBox box(IDCANCEL);
  return ShowColorDialog(Owner(), preset);
}

std::optional<Font> Win32Dialogs::ChooseFont(const Font& preset, const FontApplied& onApply) {
  const OpenBox box(IDCANCEL);
  return ShowFontDialog(Owner(), preset, onApply);
}

HWND Win32Dialogs::Owner() const {
  return owner_ ? owner_() : nullptr;
}

void Win32Dialogs::EndOpenBoxes() {
  OpenBox::EndAll();
}

}  // namespace tessaro
