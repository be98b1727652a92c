#pragma once
// The panel's popup menu, PopupMenuConf: its items in order with their
// built-in English captions. The panel window sets the handlers, the check
// marks and the captions from the language pack.

#include "common/lang/lang.h"
#include "common/ui/menu.h"

namespace tessaro {

struct PanelMenu {
  PanelMenu();
  PanelMenu(const PanelMenu&) = delete;
  PanelMenu& operator=(const PanelMenu&) = delete;

  // Caption text 8 to 15 and 17 of the loaded pack onto the items.
  void ApplyCaptions(const TLang& lang);

  MenuItem PopupMenuConf;
  MenuItem& MenuItemOnTop;
  MenuItem& miAutohide;
  MenuItem& MenuItemRefresh;
  MenuItem& MenuItemConfig;
  MenuItem& Help1;
  MenuItem& miAbout;
  MenuItem& miHelp;
  MenuItem& miWebsite;
  MenuItem& MenuItemExit;
};

}  // namespace tessaro
