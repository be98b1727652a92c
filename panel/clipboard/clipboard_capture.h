#pragma once
// CaptureClipboardText: appends the clipboard's plain text to a note file,
// after a divider block (existing file) or the header (new file, when
// WriteHeader is on) and an optional time stamp line. Nothing happens when
// the clipboard holds no plain text. The file is closed on every path; a
// failing create, open or write throws TessaroError, and what was written
// before it stays in the file.

#include <string>

#include "common/base/ansi_codec.h"
#include "common/store/panel_settings.h"
#include "panel/clipboard/clipboard_desktop.h"
#include "panel/clipboard/note_files.h"

namespace tessaro {

struct CaptureRequest {
  const std::string& file;  // CurrentClipboardFile
  const PanelSettings& settings;
  const std::string& header;          // ClipboardHeader, as the last rebuild made it
  const std::string& timeStampLabel;  // message text 12
};

struct CaptureServices {
  ClipboardDesktop& desktop;
  NoteFiles& files;
  const AnsiCodec& codec;  // our texts into the file's ANSI bytes
};

void CaptureClipboardText(const CaptureRequest& request, const CaptureServices& services);

}  // namespace tessaro
