// The configuration window's start-up: captions, the language error box,
// the order of its store access, "/about", and the state the controls start in.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/doubles/config_world.h"
#include "tests/doubles/folder_temp_tree.h"

namespace tessaro {
namespace {

int IndexOf(const std::vector<std::string>& log, const std::string& entry) {
  const auto found = std::find(log.begin(), log.end(), entry);
  return found == log.end() ? -1 : static_cast<int>(found - log.begin());
}

TEST(ConfigStartup, TakesCaptionsFromThePack) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  EXPECT_TRUE(world.ui.dialogs_.boxes.empty());
  EXPECT_EQ(config.form().caption(), "Tessaro Configuration");
  EXPECT_EQ(config.SBClipbrd->caption(), "Clipboard");
  EXPECT_EQ(config.SpeedButApply->caption(), "Apply");
  // Group boxes get a blank before and after the pack's text.
  EXPECT_EQ(config.appearance->RGTopBottom->caption(), " Location ");
  EXPECT_EQ(config.appearance->GBBackground->caption(), " Background picture ");
  EXPECT_EQ(config.clipboard->GBHeader->caption(), " Text file header ");
  EXPECT_EQ(config.appearance->RGTopBottom->items(), (std::vector<std::string>{"Top", "Bottom"}));
  EXPECT_EQ(config.appearance->ChBAutoHide->caption(), "Auto hide panel with delay:");
  EXPECT_EQ(config.folders->Label10->caption(), "Folders");
  EXPECT_EQ(config.icons->Label11->caption(), "Icons");
  EXPECT_EQ(config.clipboard->Label12->caption(), "Clipboard");
  EXPECT_EQ(config.clipboard->ChBNewFilesUtf8->caption(), "Save new notes as Unicode (UTF-8)");
  EXPECT_EQ(config.clipboard->LabelCaptureHotKey->caption(), "Capture key:");
  EXPECT_EQ(config.clipboard->ChBCaptureBalloon->caption(), "Show a balloon after each capture");
}

TEST(ConfigStartup, PageTitlesSpanTheirPage) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  for (const Label* title : {config.appearance->Label9.get(), config.folders->Label10.get(),
                             config.icons->Label11.get(), config.clipboard->Label12.get()}) {
    SCOPED_TRACE(title->caption());
    EXPECT_EQ(title->left(), 0);
    EXPECT_EQ(title->width(), config.Notebook1->width());
    EXPECT_TRUE(title->transparent());
  }
}

TEST(ConfigStartup, PackCaptionsReplaceTheBuiltInOnes) {
  ConfigWorld world;
  FolderTempTree dir;
  std::string pack =
      "[Language]\r\nProgram=Tessaro Configuration\r\nLanguage=Test\r\n[Interface]\r\nI0=77\r\n";
  for (int i = 1; i <= 77; ++i) pack += "I" + std::to_string(i) + "=T" + std::to_string(i) + "\r\n";
  pack += "[Messages]\r\nM0=0\r\n";
  dir.Write("cf_eng.lng", pack);
  world.programDir = dir.Dir();
  TFormConfig& config = world.Start();
  EXPECT_EQ(config.form().caption(), "T4");
  EXPECT_EQ(config.SBAppear->caption(), "T6");
  EXPECT_EQ(config.SBMenus->caption(), "T7");
  EXPECT_EQ(config.SBClipbrd->caption(), "T8");
  EXPECT_EQ(config.SBIcons->caption(), "T9");
  EXPECT_EQ(config.SBAbout->caption(), "T10");
  EXPECT_EQ(config.SpeedButClose->caption(), "T12");
  EXPECT_EQ(config.appearance->Label13->caption(), "T15");
  EXPECT_EQ(config.appearance->RGTopBottom->caption(), " T16 ");
  EXPECT_EQ(config.appearance->RGTopBottom->items(), (std::vector<std::string>{"T17", "T18"}));
  EXPECT_EQ(config.appearance->GBButtons->caption(), " T24 ");
  EXPECT_EQ(config.appearance->SBGroupFont->caption(), "T26");
  EXPECT_EQ(config.appearance->ChBOnTop->caption(), "T31");
  EXPECT_EQ(config.clipboard->Label2->caption(), "T61");
  EXPECT_EQ(config.clipboard->Label7->caption(), "T68");
  EXPECT_EQ(config.clipboard->ChBWriteTimeStamp->caption(), "T70");
  EXPECT_EQ(config.clipboard->ChBNewFilesUtf8->caption(), "T75");
  EXPECT_EQ(config.clipboard->LabelCaptureHotKey->caption(), "T76");
  EXPECT_EQ(config.clipboard->ChBCaptureBalloon->caption(), "T77");
}

// A missing pack and a garbage one: the box, then the built-in captions,
// except the window's, which asks the empty pack for text 4.
TEST(ConfigStartup, UnusablePackShowsTheBoxAndKeepsBuiltInCaptions) {
  for (const char* contents : {"", "\x01\x02 garbage\r\n[Interface]\r\nI0=x\r\n"}) {
    ConfigWorld world;
    FolderTempTree dir;
    if (*contents) dir.Write("cf_eng.lng", contents);
    world.programDir = dir.Dir();
    TFormConfig& config = world.Start();
    ASSERT_EQ(world.ui.dialogs_.boxes.size(), 1u);
    const ScriptedDialogs::Box& box = world.ui.dialogs_.boxes[0];
    EXPECT_EQ(box.text, "Error in language pack");
    EXPECT_EQ(box.icon, BoxIcon::Information);
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    EXPECT_EQ(config.form().caption(), "Error in language pak");
    EXPECT_EQ(config.SBAppear->caption(), "Appearance");
    EXPECT_EQ(config.appearance->RGTopBottom->caption(), " Location ");
    EXPECT_EQ(config.appearance->SBBckgColor->caption(), "Background color");
    EXPECT_EQ(config.clipboard->Label5->caption(), "Number of chars in header:");
    EXPECT_EQ(config.clipboard->LabelCaptureHotKey->caption(), "Capture key:");
  }
}

// Settings first, then NeedRefresh = false, then the lists; nothing else is written.
TEST(ConfigStartup, ReadsSettingsThenClearsNeedRefreshThenReadsLists) {
  ConfigWorld world;
  world.tree.SetText("", "NeedRefresh", "1");
  world.Start();
  const std::vector<std::string>& log = world.registry.Log();
  const int clear = IndexOf(log, "write :NeedRefresh=0");
  ASSERT_GE(clear, 0);
  EXPECT_LT(IndexOf(log, "read Clipboard:WriteTimeStamp"), clear);
  EXPECT_LT(IndexOf(log, "read Appearance:PanelTop"), clear);
  EXPECT_GT(IndexOf(log, "read Dirs:NumDirs"), clear);
  EXPECT_GT(IndexOf(log, "read Groups:NumGroups"), clear);
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.starts_with("write"); }), 1);
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "0");
}

TEST(ConfigStartup, ShowsTheAppearancePageAndFlagIsClear) {
  ConfigWorld world;
  world.tree.SetText("Appearance", "PanelTop", "1");  // filling the location clicks it
  TFormConfig& config = world.Start();
  EXPECT_EQ(config.notebook().active_page(), "Appearance");
  EXPECT_TRUE(config.PageAppearance->visible());
  EXPECT_FALSE(config.PageFolders->visible());
  EXPECT_FALSE(config.PageIcons->visible());
  EXPECT_FALSE(config.PageClipboard->visible());
  EXPECT_FALSE(config.state().needRefresh);
  EXPECT_EQ(config.state().lastFolderDir, "C:\\");
  EXPECT_FALSE(config.terminated());
  EXPECT_TRUE(world.aboutShown.empty());
}

TEST(ConfigStartup, AboutShowsOnlyTheBoxAndStillClearsNeedRefresh) {
  ConfigWorld world;
  world.tree.SetText("", "NeedRefresh", "1");
  TFormConfig& config = world.Start(true);
  EXPECT_EQ(world.aboutShown, std::vector<std::string>{"Tessaro 1.2.1"});
  EXPECT_TRUE(config.terminated());
  EXPECT_FALSE(config.form().visible());
  EXPECT_EQ(config.form().top(), -2000);
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "0");
}

// Each stored value onto its control.
TEST(ConfigStartup, FillsTheControlsFromTheStore) {
  ConfigWorld world;
  MemoryKeyTree& t = world.tree;
  t.SetText("Appearance", "PanelTop", "1");
  t.SetText("Appearance", "NoneBckgrnd", "1");
  t.SetText("Appearance", "BackBMPName", "C:\\pics\\wood.bmp");
  t.SetText("Appearance", "3DBorder", "0");
  t.SetText("Appearance", "ShowPanelOnMouseMove", "0");
  t.SetText("Appearance", "AutoHidePanel", "0");
  t.SetText("Appearance", "AutoHideDelay", "1500");
  t.SetText("Appearance", "OnTop", "0");
  t.SetText("Appearance", "FixedMenuButWidth", "0");
  t.SetText("Appearance", "MenuButWidth", "77");
  t.SetText("Appearance", "GroupButWidth", "99");
  t.SetText("Clipboard", "clbMaxSize", "7000");
  t.SetText("Clipboard", "HeaderChar", "#");
  t.SetText("Clipboard", "DivideChar", "=");
  t.SetText("Clipboard", "NumHeaderChars", "40");
  t.SetText("Clipboard", "HeaderString", "Notes");
  t.SetText("Clipboard", "WriteTimeStamp", "0");
  t.SetText("Clipboard", "NewFilesUtf8", "1");
  t.SetText("Clipboard", "CaptureHotKey", "1611");
  t.SetText("Clipboard", "CaptureBalloon", "0");
  t.SetText("Fonts", "MenuFontName", "Arial");
  TFormConfig& config = world.Start();
  const AppearancePage& a = *config.appearance;
  EXPECT_EQ(a.RGTopBottom->item_index(), 0);
  EXPECT_TRUE(a.CBNoneBckgrnd->checked());
  EXPECT_EQ(a.FileLabelBackGrnd->FileName(), "C:\\pics\\wood.bmp");
  EXPECT_FALSE(a.ChBBorder->checked());
  EXPECT_FALSE(a.ChBShowPanelOnMouseMove->checked());
  EXPECT_FALSE(a.ChBAutoHide->checked());
  EXPECT_FALSE(a.SEAutoHideDelay->enabled());
  EXPECT_EQ(a.SEAutoHideDelay->text(), "1500");
  EXPECT_FALSE(a.ChBOnTop->checked());
  EXPECT_FALSE(a.ChBFixedMenuButWidth->checked());
  EXPECT_FALSE(a.SEMenuButWidth->enabled());
  EXPECT_EQ(a.SEMenuButWidth->text(), "77");
  EXPECT_TRUE(a.SEGroupButWidth->enabled());
  EXPECT_EQ(a.SEGroupButWidth->text(), "99");
  EXPECT_EQ(a.SBMenuFont->font().name, "Arial");
  EXPECT_EQ(a.SBGroupFont->font().name, "MS Sans Serif");
  EXPECT_TRUE(a.SBGroupFont->down());
  const ClipboardPage& c = *config.clipboard;
  EXPECT_EQ(c.SEClMaxSz->text(), "7000");
  EXPECT_EQ(c.EHeaderChar->text(), "#");
  EXPECT_EQ(c.EDivideChar->text(), "=");
  EXPECT_EQ(c.SENumHeaderChars->text(), "40");
  EXPECT_EQ(c.EHeaderString->text(), "Notes");
  EXPECT_TRUE(c.ChBWriteHeader->checked());
  EXPECT_FALSE(c.ChBWriteTimeStamp->checked());
  EXPECT_TRUE(c.ChBNewFilesUtf8->checked());
  EXPECT_EQ(c.HKCaptureHotKey->value(), 1611);
  EXPECT_FALSE(c.ChBCaptureBalloon->checked());
}

// A store without the clipboard's newer values: new notes stay ANSI, no capture key,
// a balloon after each capture.
TEST(ConfigStartup, NewerClipboardValuesStartAtTheirDefaults) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  const ClipboardPage& c = *config.clipboard;
  EXPECT_FALSE(c.ChBNewFilesUtf8->checked());
  EXPECT_EQ(c.HKCaptureHotKey->value(), 0);
  EXPECT_TRUE(c.ChBCaptureBalloon->checked());
}

// Out-of-range stored numbers show clamped, as the fields hold them.
TEST(ConfigStartup, StoredNumbersOutOfRangeShowClamped) {
  ConfigWorld world;
  world.tree.SetText("Appearance", "MenuButWidth", "9000");
  world.tree.SetText("Appearance", "GroupButWidth", "1");
  world.tree.SetText("Clipboard", "clbMaxSize", "50");
  world.tree.SetText("Clipboard", "NumHeaderChars", "-3");
  TFormConfig& config = world.Start();
  EXPECT_EQ(config.appearance->SEMenuButWidth->text(), "500");
  EXPECT_EQ(config.appearance->SEGroupButWidth->text(), "5");
  EXPECT_EQ(config.clipboard->SEClMaxSz->text(), "1000");
  EXPECT_EQ(config.clipboard->SENumHeaderChars->text(), "0");
}

// Every value of the wrong type: the store's error box, and the window still
// opens with what was read, its controls filled.
TEST(ConfigStartup, WrongTypedStoreShowsErrorsAndStillOpens) {
  ConfigWorld world;
  world.tree.SetText("Appearance", "PanelTop", "1");
  world.tree.SetNonText("Appearance", "OnTop");
  world.tree.SetNonText("Dirs", "NumDirs");
  TFormConfig& config = world.Start();
  std::vector<std::string> texts;
  for (const auto& box : world.ui.dialogs_.boxes) texts.push_back(box.text);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Invalid data type for 'OnTop'", "Invalid data type for 'NumDirs'"}));
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "0");
  EXPECT_EQ(config.appearance->RGTopBottom->item_index(), 0);  // read before the failure
  EXPECT_EQ(config.notebook().active_page(), "Appearance");
}

TEST(ConfigStartup, WriteHeaderOffDisablesTheHeaderFieldsOnly) {
  ConfigWorld world;
  world.tree.SetText("Clipboard", "WriteHeader", "0");
  TFormConfig& config = world.Start();
  const ClipboardPage& c = *config.clipboard;
  EXPECT_FALSE(c.ChBWriteHeader->checked());
  EXPECT_FALSE(c.EHeaderChar->enabled());
  EXPECT_FALSE(c.SENumHeaderChars->enabled());
  EXPECT_FALSE(c.EHeaderString->enabled());
  EXPECT_TRUE(c.EDivideChar->enabled());
  EXPECT_TRUE(c.SEClMaxSz->enabled());
}

// A stored picture that is gone: "None" starts checked with its enabling.
TEST(ConfigStartup, MissingPictureStartsWithNone) {
  ConfigWorld world;
  world.tree.SetText("Appearance", "NoneBckgrnd", "0");
  world.tree.SetText("Appearance", "BackBMPName", "C:\\gone.bmp");
  TFormConfig& config = world.Start();
  const AppearancePage& a = *config.appearance;
  EXPECT_TRUE(a.CBNoneBckgrnd->checked());
  EXPECT_FALSE(a.SBBackGrnd->enabled());
  EXPECT_FALSE(a.FileLabelBackGrnd->enabled());
  EXPECT_TRUE(a.SBBckgColor->enabled());
}

TEST(ConfigStartup, PageButtonsSwitchPages) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  const struct {
    FlatButton* button;
    const char* page;
  } cases[] = {{config.SBClipbrd.get(), "Clipboard"},
               {config.SBMenus.get(), "Folders"},
               {config.SBIcons.get(), "Icons"},
               {config.SBAbout.get(), "Icons"},  // not a page button: no change
               {config.SBAppear.get(), "Appearance"}};
  for (const auto& c : cases) {
    config.SBPagesClick(*c.button);
    EXPECT_EQ(config.notebook().active_page(), c.page);
    const int shown = config.PageAppearance->visible() + config.PageFolders->visible() +
                      config.PageIcons->visible() + config.PageClipboard->visible();
    EXPECT_EQ(shown, 1);
  }
  config.SBAbout->RaiseClick();
  EXPECT_EQ(world.aboutShown, std::vector<std::string>{"Tessaro 1.2.1"});
}

}  // namespace
}  // namespace tessaro
