#include "panel/strips/list_full.h"

namespace tessaro {

void TellListFull(PanelHost& host, Dialogs& dialogs, const TLang& lang) {
  dialogs.MessageBox(lang.MessageText(24), host.PanelForm().caption(), BoxIcon::Warning, BoxButtons::Ok);
  host.FormShow();
}

}  // namespace tessaro
