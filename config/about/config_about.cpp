#include "config/about/config_about.h"

namespace tessaro {

void SetUpConfigAboutBox(TAboutGRDBoxDlg& dialog) {
  dialog.ProdName.Text = "Tessaro";
  dialog.Ver.Text = TESSARO_VERSION;
  dialog.Copyr.Text = "Copyright \xC2\xA9 2026 Orvenset";
  dialog.Comm1.Pre = "Web site:";
  dialog.Comm1.Text = TESSARO_WEBSITE;
  dialog.Comm1.Hint = TESSARO_WEBSITE;
  dialog.Comm1.ShowHint = true;
  dialog.Comm1.Exec = TESSARO_WEBSITE;
  dialog.Comm1.IsExec = true;
  const std::string mail = std::string("mailto:") + TESSARO_EMAIL;
  dialog.Comm2.Text = "Send e-mail";
  dialog.Comm2.Hint = mail;
  dialog.Comm2.ShowHint = true;
  dialog.Comm2.Exec = mail;
  dialog.Comm2.IsExec = true;
}

}  // namespace tessaro
