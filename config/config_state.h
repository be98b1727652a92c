#pragma once
// What the configuration window holds for its whole life: the settings
// record, the lists as read, the refresh flag written as NeedRefresh, and
// the scale its layout is drawn at.

#include <string>

#include "common/store/panel_settings.h"
#include "common/store/settings_fields.h"
#include "common/store/stored_lists.h"
#include "common/ui/dpi_scale.h"

namespace tessaro {

struct ConfigState {
  PanelSettings settings = ConfigDefaults();
  StoredLists lists;
  // What the start read of the store: a load stops at a value it cannot
  // read, and Apply then keeps what was not read as it is stored.
  bool settingsReadWhole = false;
  FieldNames settingsReached;
  bool listsReadWhole = false;
  // Whether the person was told that Apply keeps part of the store.
  bool toldWhatIsKept = false;
  // Where the folder chooser of the Folders page starts.
  std::string lastFolderDir;
  // True once an edit that needs the panel rebuilt was made in this run.
  bool needRefresh = false;
  // The screen's DPI as the window was made: every pixel size the window and
  // its pages are designed in (at 96 DPI) goes through it. Stored sizes are
  // the person's own numbers and are never scaled.
  DpiScale scale;
};

}  // namespace tessaro
