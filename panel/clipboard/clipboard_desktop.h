#pragma once
// What the clipboard notes take from the desktop: the clipboard's text, the
// clock in the user's regional formats, the viewer registered for quick
// views and the save-file dialog. The Win32 backend asks the system;
// tests hand in a fake.

#include <cstddef>
#include <optional>
#include <string>

#include "panel/clipboard/clipboard_text.h"

namespace tessaro {

// The current date and time as the user's regional settings write them.
struct RegionalNow {
  std::string shortDate;
  std::string longTime;
};

class ClipboardDesktop {
 public:
  virtual ~ClipboardDesktop() = default;

  // The clipboard holds text, as Unicode (CF_UNICODETEXT) or plain text (CF_TEXT).
  virtual bool HasText() = 0;
  // The clipboard's Unicode text as TakeClipboardText takes it through a
  // buffer of bufferSize characters. A clipboard another program holds is
  // waited for up to half a second; empty when it stays held or yields no data.
  virtual ClipboardText ReadText(std::size_t bufferSize) = 0;

  // Now, in the short date and the long time format (UTF-8).
  virtual RegionalNow Now() = 0;

  // The default value of HKEY_CLASSES_ROOT\QuickView\shell\open\command as
  // stored, empty when the key or value is missing; the key is never created.
  virtual std::string ViewerCommand() = 0;

  // A save-file dialog over the panel that keeps the working folder, asks
  // before creating a file and, with askOverwrite, before replacing one; no
  // filter, default extension or preset name. Nothing when cancelled.
  virtual std::optional<std::string> AskSaveName(bool askOverwrite) = 0;
};

}  // namespace tessaro
