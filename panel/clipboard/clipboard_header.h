#pragma once
// The texts a capture writes around the clipboard text, built from the
// clipboard settings (UTF-8; the capture converts them to the bytes of an
// ANSI note file), and the mark that begins a UTF-8 note file.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/store/panel_settings.h"

namespace tessaro {

// The UTF-8 byte-order mark: a note file that begins with it is UTF-8.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Rule runs and the header's title line are held in 255-character fields.
inline constexpr std::size_t kHeaderFieldChars = 255;

// ClipboardHeader: rule, title and rule, each ended by CR LF.
std::string BuildClipboardHeader(const PanelSettings& settings);
// What a capture writes before its time stamp into an existing file: a
// blank, two line ends, the divider rule and two line ends.
std::string DividerBlock(const PanelSettings& settings);
// The size of the buffer a capture reads the clipboard text through.
std::size_t CaptureBufferSize(const PanelSettings& settings);

}  // namespace tessaro
