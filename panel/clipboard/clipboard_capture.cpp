#include "panel/clipboard/clipboard_capture.h"

#include "panel/clipboard/clipboard_header.h"

namespace tessaro {
namespace {

// An existing file is UTF-8 when it begins with the mark (a zero-byte file
// does not); a new one when the settings ask for it.
bool IsUtf8Note(const CaptureRequest& request, NoteFiles& files, bool exists) {
  if (!exists) return request.settings.NewFilesUtf8;
  return files.FirstBytes(request.file, kUtf8Mark.size()) == kUtf8Mark;
}

}  // namespace

CaptureOutcome CaptureClipboardText(const CaptureRequest& request, const CaptureServices& services) {
  if (!services.desktop.HasText()) return {};
  const PanelSettings& settings = request.settings;
  // A zero-byte file exists too: it gets the divider, never the header.
  const bool exists = services.files.Exists(request.file);
  CaptureOutcome outcome;
  outcome.utf8 = IsUtf8Note(request, services.files, exists);
  // Our texts go in as they are into a UTF-8 note, in the code page into an ANSI one.
  const auto encoded = [&](const std::string& text) {
    return outcome.utf8 ? text : services.codec.FromUtf8(text);
  };
  std::unique_ptr<NoteFile> file;
  if (exists) {
    file = services.files.OpenAppend(request.file);
    file->Write(encoded(DividerBlock(settings)));
  } else {
    file = services.files.Create(request.file);
    if (outcome.utf8) file->Write(kUtf8Mark);
    if (settings.WriteHeader) file->Write(encoded(request.header + "\r\n"));
  }
  if (settings.WriteTimeStamp) {
    const RegionalNow now = services.desktop.Now();
    file->Write(
        encoded(request.timeStampLabel + ": " + now.shortDate + ", " + now.longTime + "\r\n\r\n\r\n"));
  }
  const ClipboardText text = services.desktop.ReadText(CaptureBufferSize(settings));
  outcome.characters = text.characters;
  outcome.cut = text.cut;
  if (outcome.utf8) {
    file->Write(text.utf8 + "\r\n");
  } else {
    const AnsiText ansi = services.codec.FromUtf8Counted(text.utf8);
    outcome.replaced = ansi.replaced;
    file->Write(ansi.bytes + "\r\n");
  }
  outcome.written = true;
  return outcome;
}

}  // namespace tessaro
