#pragma once
// The scalar settings both programs hold: one field per stored value, named
// like it ("3DBorder" is `Border3D`, as a name cannot start with a digit).

#include <cstdint>
#include <string>

namespace tessaro {

struct TButtonFont {
  std::uint8_t Charset = 1;  // character set; 1 is the default set
  std::string Name;
  std::int32_t Size = 8;  // points
  bool Bold = false;
  bool StrikeOut = false;
  bool Underline = false;
  bool Italic = false;
  std::int32_t Color = 0;  // 0x00BBGGRR, or 0x80000000 plus a system colour index

  bool operator==(const TButtonFont&) const = default;
};

struct PanelSettings {
  // Appearance
  bool PanelTop = false;
  bool OnTop = true;
  bool NoneBckgrnd = false;
  std::string BackBMPName;
  bool Border3D = true;  // stored as "3DBorder"
  bool ShowPanelOnMouseMove = true;
  bool AutoHidePanel = true;
  std::int32_t AutoHideDelay = 3000;
  std::int32_t BackgroundColor = static_cast<std::int32_t>(0x8000000Fu);  // button face
  bool FixedMenuButWidth = true;
  std::int32_t GroupButWidth = 80;
  std::int32_t MenuButWidth = 60;
  std::uint8_t sbIconSize = 16;
  bool DelayCreate = true;
  std::int32_t DelayIconCreate = 100;

  // Fonts
  TButtonFont MenuFont;
  TButtonFont GroupFont;

  // Dirs
  std::string ShellFolder = "open";  // at most 7 characters
  bool Start_menu = true;
  bool Desktop_menu = true;
  bool Favorites_menu = true;
  bool Personal_menu = true;
  bool Recent_menu = true;
  bool Templates_menu = true;
  bool Disk_A_menu = true;
  bool Disk_B_menu = true;

  // Clipboard
  std::int32_t clbMaxSize = 5000;
  std::int32_t NumHeaderChars = 60;
  std::string HeaderChar = "*";  // exactly one character
  std::string DivideChar = "-";  // exactly one character
  std::string HeaderString = "Tessaro clipboard file";
  bool WriteHeader = true;
  bool WriteTimeStamp = true;
  bool NewFilesUtf8 = false;       // Create new starts a note with the UTF-8 mark
  std::int32_t CaptureHotKey = 0;  // hot-key control value: key in the low byte, HOTKEYF_ flags above; 0 = none
  bool CaptureBalloon = true;      // a tray balloon tells what each capture saved

  bool operator==(const PanelSettings&) const = default;
};

// The panel's initial defaults: bold black fonts, the folder buttons' also italic.
PanelSettings PanelDefaults();
// The configuration program's initial defaults: plain fonts in the window text colour.
PanelSettings ConfigDefaults();

}  // namespace tessaro
