#pragma once
// How the configuration program sets up its about box.

#include "config/about/about_dlg.h"

namespace tessaro {

// Product "Tessaro", version, copyright, the web site line and the e-mail
// line as links, every font "MS Sans Serif" 8 points; the colours, bands
// and width as a new component has them.
void SetUpConfigAboutBox(TAboutGRDBoxDlg& dialog);

}  // namespace tessaro
