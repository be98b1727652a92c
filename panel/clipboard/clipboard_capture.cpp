#include "panel/clipboard/clipboard_capture.h"

#include "panel/clipboard/clipboard_header.h"

namespace tessaro {

void CaptureClipboardText(const CaptureRequest& request, const CaptureServices& services) {
  if (!services.desktop.HasText()) return;
  const PanelSettings& settings = request.settings;
  std::unique_ptr<NoteFile> file;
  // A zero-byte file exists too: it gets the divider, never the header.
  if (services.files.Exists(request.file)) {
    file = services.files.OpenAppend(request.file);
    file->Write(services.codec.FromUtf8(DividerBlock(settings)));
  } else {
    file = services.files.Create(request.file);
    if (settings.WriteHeader) file->Write(services.codec.FromUtf8(request.header + "\r\n"));
  }
  if (settings.WriteTimeStamp) {
    const RegionalNow now = services.desktop.Now();
    file->Write(services.codec.FromUtf8(request.timeStampLabel + ": " + now.shortDate + ", " + now.longTime +
                                        "\r\n\r\n\r\n"));
  }
  // The clipboard's own bytes, unconverted: they are already the file's code page.
  file->Write(services.desktop.ReadText(CaptureBufferSize(settings)) + "\r\n");
}

}  // namespace tessaro
