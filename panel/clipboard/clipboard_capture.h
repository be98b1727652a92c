#pragma once
// CaptureClipboardText: appends the clipboard's text to a note file, after
// a divider block (existing file) or the header (new file, when WriteHeader
// is on) and an optional time stamp line. A note file that begins with the
// UTF-8 mark (or a new one while NewFilesUtf8 is on, which then gets the
// mark) takes all of it in UTF-8; any other note takes it in the ANSI code
// page. Nothing happens when the clipboard holds no text. The file is closed
// on every path; a failing create, open or write throws TessaroError, and
// what was written before it stays in the file.

#include <cstddef>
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
  const AnsiCodec& codec;  // texts into the bytes of an ANSI note
};

// What one capture did, for the feedback that tells the person.
struct CaptureOutcome {
  bool written = false;        // false: the clipboard held no text and no file was touched
  bool utf8 = false;           // the note file is UTF-8 (it begins with the byte-order mark)
  std::size_t characters = 0;  // characters of clipboard text written
  bool cut = false;            // clbMaxSize stopped the text after `characters`
  std::size_t replaced = 0;    // characters an ANSI file cannot hold, written as substitutes
};

CaptureOutcome CaptureClipboardText(const CaptureRequest& request, const CaptureServices& services);

}  // namespace tessaro
