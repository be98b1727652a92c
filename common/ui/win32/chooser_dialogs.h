#pragma once
// The system's common dialogs behind Dialogs: picture file, colour and font
// choosers, each modal over owner.

#include <windows.h>

#include <optional>
#include <string>

#include "common/ui/dialogs.h"

namespace tessaro {

std::optional<std::string> ShowPictureDialog(HWND owner, const std::string& filter);
std::optional<Color> ShowColorDialog(HWND owner, Color preset);
std::optional<Font> ShowFontDialog(HWND owner, const Font& preset, const Dialogs::FontApplied& onApply);

}  // namespace tessaro
