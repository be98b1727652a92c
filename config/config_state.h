#pragma once
// What the configuration window holds for its whole life: the settings
// record, the lists as read, and the refresh flag written as NeedRefresh.

#include <string>

#include "common/store/panel_settings.h"
#include "common/store/stored_lists.h"

namespace tessaro {

struct ConfigState {
  PanelSettings settings = ConfigDefaults();
  StoredLists lists;
  // Where the folder chooser of the Folders page starts.
  std::string lastFolderDir;
  // True once an edit that needs the panel rebuilt was made in this run.
  bool needRefresh = false;
};

}  // namespace tessaro
