#pragma once
// The system's common dialogs behind Dialogs: picture file, several files,
// colour and font choosers, each modal over owner.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "common/ui/dialogs.h"

namespace tessaro {

std::optional<std::string> ShowPictureDialog(HWND owner, const std::string& filter);
std::vector<std::string> ShowOpenFilesDialog(HWND owner);
std::optional<Color> ShowColorDialog(HWND owner, Color preset);
std::optional<Font> ShowFontDialog(HWND owner, const Font& preset, const Dialogs::FontApplied& onApply);

}  // namespace tessaro
