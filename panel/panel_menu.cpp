#include "panel/panel_menu.h"

namespace tessaro {
namespace {

MenuItem& AddAfterSeparator(MenuItem& menu, std::string caption) {
  menu.Add("-");
  return menu.Add(std::move(caption));
}

}  // namespace

// Members are initialised in declaration order, so each Add appends the next
// item of the menu.
PanelMenu::PanelMenu()
    : MenuItemOnTop(PopupMenuConf.Add("Always on top")),
      miAutohide(PopupMenuConf.Add("Auto hide")),
      MenuItemRefresh(PopupMenuConf.Add("Refresh")),
      MenuItemConfig(PopupMenuConf.Add("Configuration...")),
      Help1(PopupMenuConf.Add("Help")),
      miAbout(Help1.Add("About")),
      miHelp(Help1.Add("Help contents")),
      miWebsite(Help1.Add("Web site...")),
      MenuItemExit(AddAfterSeparator(PopupMenuConf, "Close Tessaro")) {}

void PanelMenu::ApplyCaptions(const TLang& lang) {
  MenuItemOnTop.set_caption(lang.CaptionText(8));
  miAutohide.set_caption(lang.CaptionText(9));
  MenuItemRefresh.set_caption(lang.CaptionText(10));
  MenuItemConfig.set_caption(lang.CaptionText(11));
  Help1.set_caption(lang.CaptionText(12));
  miAbout.set_caption(lang.CaptionText(13));
  miHelp.set_caption(lang.CaptionText(14));
  miWebsite.set_caption(lang.CaptionText(15));
  MenuItemExit.set_caption(lang.CaptionText(17));
}

}  // namespace tessaro
