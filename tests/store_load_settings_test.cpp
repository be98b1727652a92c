#include <gtest/gtest.h>

#include "common/base/error.h"
#include "common/store/settings_operations.h"
#include "common/store/store_reading.h"
#include "tests/doubles/memory_key_tree.h"
#include "tests/doubles/recording_key_tree.h"

namespace tessaro {
namespace {

std::vector<std::string> Reads(std::string_view section, std::initializer_list<const char*> idents) {
  std::vector<std::string> reads;
  for (const char* ident : idents) reads.push_back("read " + std::string(section) + ":" + ident);
  return reads;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

TEST(StoreDefaults, ProgramsDifferOnlyInFonts) {
  const PanelSettings panel = PanelDefaults();
  const PanelSettings config = ConfigDefaults();
  EXPECT_EQ(panel.MenuFont, (TButtonFont{1, "MS Sans Serif", 8, true, false, false, true, 0}));
  EXPECT_EQ(panel.GroupFont, (TButtonFont{1, "MS Sans Serif", 8, true, false, false, false, 0}));
  const TButtonFont plain{1,     "MS Sans Serif", 8,     false,
                          false, false,           false, static_cast<std::int32_t>(0x80000008u)};
  EXPECT_EQ(config.MenuFont, plain);
  EXPECT_EQ(config.GroupFont, plain);
  PanelSettings withPanelFonts = config;
  withPanelFonts.MenuFont = panel.MenuFont;
  withPanelFonts.GroupFont = panel.GroupFont;
  EXPECT_EQ(withPanelFonts, panel);
  EXPECT_EQ(panel.BackgroundColor, -2147483633);
  EXPECT_EQ(panel.ShellFolder, "open");
  EXPECT_EQ(panel.HeaderString, "Tessaro clipboard file");
}

TEST(StoreLoadSettings, EmptyRegistryCreatesTheRootAndKeepsDefaults) {
  MemoryKeyTree tree;
  PanelSettings settings = PanelDefaults();
  LoadSettings(tree, settings);
  EXPECT_EQ(settings, PanelDefaults());
  EXPECT_TRUE(tree.HasSection(""));
  EXPECT_TRUE(tree.SubkeyNames("").empty());  // reads create no section
}

TEST(StoreLoadSettings, ReadsEveryValueOnceInTheFixedOrder) {
  MemoryKeyTree memory;
  RecordingKeyTree tree(memory);
  PanelSettings settings = PanelDefaults();
  LoadSettings(tree, settings);

  // First the look for a save that was cut off (see store_save_journal_test.cpp).
  std::vector<std::string> expected{"open Software\\Orvenset\\Tessaro"};
  Append(expected, Reads("SaveJournal", {"Complete", "Started"}));
  Append(expected,
         Reads("Appearance", {"PanelTop", "OnTop", "NoneBckgrnd", "BackBMPName", "3DBorder",
                              "ShowPanelOnMouseMove", "AutoHidePanel", "AutoHideDelay", "BackgroundColor",
                              "FixedMenuButWidth", "GroupButWidth", "MenuButWidth"}));
  for (const char* set : {"MenuFont", "GroupFont"}) {
    for (const char* field :
         {"Charset", "Name", "Size", "Bold", "StrikeOut", "Underline", "Italic", "Color"}) {
      expected.push_back("read Fonts:" + std::string(set) + field);
    }
  }
  Append(expected, Reads("Appearance", {"sbIconSize", "DelayCreate", "DelayIconCreate"}));
  Append(expected,
         Reads("Dirs", {"ShellFolder", "Start_menu", "Desktop_menu", "Favorites_menu", "Personal_menu",
                        "Recent_menu", "Templates_menu", "Disk_A_menu", "Disk_B_menu"}));
  Append(expected, Reads("Clipboard", {"clbMaxSize", "NumHeaderChars", "HeaderChar", "DivideChar",
                                       "HeaderString", "WriteHeader", "WriteTimeStamp", "NewFilesUtf8",
                                       "CaptureHotKey", "CaptureBalloon"}));
  expected.push_back("close");
  EXPECT_EQ(tree.Log(), expected);
}

TEST(StoreLoadSettings, StoredValuesAndTheirSpecialCases) {
  MemoryKeyTree tree;
  tree.SetText("Appearance", "AutoHideDelay", "0x1F4");
  tree.SetText("Appearance", "BackBMPName", "");
  tree.SetText("Appearance", "3DBorder", "0");
  tree.SetText("Appearance", "sbIconSize", "300");
  tree.SetText("Appearance", "BackgroundColor", "-2147483633");
  tree.SetText("Fonts", "MenuFontCharset", "-1");
  tree.SetText("Fonts", "GroupFontCharset", "0x1CC");
  tree.SetText("Fonts", "GroupFontName", "Tahoma");
  tree.SetText("Fonts", "GroupFontItalic", "5");
  tree.SetText("Dirs", "ShellFolder", "explorer");
  tree.SetText("Dirs", "Disk_B_menu", "0");
  tree.SetText("Clipboard", "HeaderChar", "#+");
  tree.SetText("Clipboard", "DivideChar", "\xE2\x82\xAC=");  // a euro sign stays whole
  tree.SetText("Clipboard", "clbMaxSize", "abc");
  tree.SetText("Clipboard", "NumHeaderChars", "");

  PanelSettings settings = PanelDefaults();
  settings.BackBMPName = "C:\\old.bmp";
  LoadSettings(tree, settings);

  PanelSettings expected = PanelDefaults();
  expected.AutoHideDelay = 500;
  expected.BackBMPName = "";
  expected.Border3D = false;
  expected.sbIconSize = 44;
  expected.MenuFont.Charset = 255;
  expected.GroupFont.Charset = 0xCC;
  expected.GroupFont.Name = "Tahoma";
  expected.GroupFont.Italic = true;
  expected.ShellFolder = "explore";
  expected.Disk_B_menu = false;
  expected.HeaderChar = "#";
  expected.DivideChar = "\xE2\x82\xAC";
  EXPECT_EQ(settings, expected);
}

TEST(StoreLoadSettings, MissingValuesKeepWhatTheProgramHolds) {
  MemoryKeyTree tree;
  tree.SetText("Appearance", "OnTop", "0");
  tree.SetText("Clipboard", "HeaderChar", "");  // an empty character keeps the one held
  PanelSettings held = ConfigDefaults();
  held.AutoHideDelay = 1234;
  held.ShellFolder = "explore";
  held.HeaderChar = "=";
  held.OnTop = true;
  PanelSettings settings = held;
  LoadSettings(tree, settings);
  held.OnTop = false;
  EXPECT_EQ(settings, held);
}

TEST(StoreLoadSettings, FailureStopsTheLoadAndKeepsWhatWasRead) {
  MemoryKeyTree memory;
  memory.SetText("Appearance", "PanelTop", "1");
  memory.SetNonText("Appearance", "BackBMPName");
  memory.SetText("Appearance", "3DBorder", "0");
  RecordingKeyTree tree(memory);
  PanelSettings settings = PanelDefaults();
  EXPECT_THROW(
      {
        try {
          LoadSettings(tree, settings);
        } catch (const TessaroError& e) {
          EXPECT_STREQ(e.what(), "Invalid data type for 'BackBMPName'");
          throw;
        }
      },
      TessaroError);
  EXPECT_TRUE(settings.PanelTop);
  EXPECT_TRUE(settings.Border3D);  // never reached
  EXPECT_EQ(tree.Log().back(), "close");
  EXPECT_EQ(tree.Log()[tree.Log().size() - 2], "read Appearance:BackBMPName");
}

TEST(StoreNeedRefresh, DefaultsToFalseAndIsClearedByAStart) {
  MemoryKeyTree tree;
  EXPECT_FALSE(ReadNeedRefresh(tree));
  tree.SetText("", "NeedRefresh", "1");
  EXPECT_TRUE(ReadNeedRefresh(tree));
  StoreReading(tree).ClearNeedRefresh();
  EXPECT_EQ(tree.Text("", "NeedRefresh"), "0");
  EXPECT_FALSE(ReadNeedRefresh(tree));
}

}  // namespace
}  // namespace tessaro
