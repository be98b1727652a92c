#pragma once
// Everything the strips share with the panel window: the GUI layer, the
// panel's commands, the panel-wide metrics and settings, the language pack,
// the shell helpers and the flag that guards link creation. One instance,
// owned by the panel, outliving every strip.

#include "common/lang/lang.h"
#include "common/shell/shell.h"
#include "common/store/panel_settings.h"
#include "common/ui/bitmap.h"
#include "common/ui/ui.h"
#include "panel/strips/button_budget.h"
#include "panel/strips/link_path_probe.h"
#include "panel/strips/link_picture_cache.h"
#include "panel/strips/panel_host.h"
#include "panel/strips/strip_metrics.h"

namespace tessaro {

struct StripEnv {
  Ui& ui;
  PanelHost& host;
  StripMetrics& metrics;
  const PanelSettings& settings;
  const TLang& lang;
  Shell& shell;
  LinkPathProbe& paths;
  // The panel window as the shell knows it: owner of what a launch shows.
  ShellWindow panel_window = 0;
  // The "Folder1" picture (13 x 13), owned by the panel: every folder link shows it.
  const Bitmap* Folder1 = nullptr;
  // Set only while one link button is created; a creation tick skips then.
  bool LinkCreationBusy = false;
  // The buttons every strip together may still make.
  ButtonBudget Buttons{};
  // The files' link pictures, kept across rebuilds.
  LinkPictureCache Pictures{};
};

}  // namespace tessaro
