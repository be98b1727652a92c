#pragma once
// The about box as a component: every text, link and colour of the box as a
// property; Execute builds the box from them, shows it modally and destroys
// it when it closes. It keeps its properties between calls, among them the
// dialog width, which grows to fit long lines and never shrinks.

#include <string>

#include "common/ui/font.h"
#include "config/about/about_box.h"

namespace tessaro {

// One text line of the box: its text, tooltip, link target and whether it
// is a link.
struct AboutLine {
  std::string Text;
  std::string Hint;
  bool ShowHint = false;
  std::string Exec;
  bool IsExec = false;
};

// A comment line also has a leading label.
struct AboutComment : AboutLine {
  std::string Pre;
};

class TAboutGRDBoxDlg {
 public:
  explicit TAboutGRDBoxDlg(AboutPlatform& platform) : platform_(platform) {}

  Color BeginColor = kColorWhite;
  Color EndColor = 0xFF0000;  // blue
  // 1 to 255; other values are brought into that range by Execute.
  int NumberOfColors = 254;
  AboutLine ProdName;
  AboutLine Ver;
  AboutLine Copyr;
  AboutComment Comm1, Comm2, Comm3, Comm4;
  Color BottomFontColor = kColorWhite;
  Color HightLightColor = 0xFF0000;  // blue
  Color OnMouseColor = 0x0000FF;     // red
  // The least client width of the box, in pixels at 96 DPI (scaled to the
  // screen's as the box shows).
  int AboutDlgWidth = 365;
  Font ProdNameFont, VerFont, CopyrFont;
  Font Comm1Font, Comm2Font, Comm3Font, Comm4Font;
  Font Comm1PreFont, Comm2PreFont, Comm3PreFont, Comm4PreFont;

  // Builds the box, fills it, shows it modally and destroys it.
  void Execute();
  // The box while Execute shows it; null otherwise.
  TAboutGRDBox* box() const { return box_; }

 private:
  void Fill(TAboutGRDBox& box);
  void Layout(TAboutGRDBox& box);

  AboutPlatform& platform_;
  TAboutGRDBox* box_ = nullptr;
};

}  // namespace tessaro
