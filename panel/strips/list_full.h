#pragma once
// The panel's answer to an entry that does not fit: every stored list holds
// at most kMaxListEntries entries (stored_lists.h).

#include "common/lang/lang.h"
#include "common/ui/dialogs.h"
#include "panel/strips/panel_host.h"

namespace tessaro {

// A warning box with message 24 (the list is full) over the panel, then FormShow.
void TellListFull(PanelHost& host, Dialogs& dialogs, const TLang& lang);

}  // namespace tessaro
