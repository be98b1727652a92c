// Apply, Close and the refresh flag of the configuration window, and the
// Appearance and Clipboard pages' handlers.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/store/settings_operations.h"
#include "tests/doubles/config_world.h"

namespace tessaro {
namespace {

PanelSettings Stored(MemoryKeyTree& tree) {
  PanelSettings settings = ConfigDefaults();
  LoadSettings(tree, settings);
  return settings;
}

StoredLists StoredListsOf(MemoryKeyTree& tree) {
  StoredLists lists;
  LoadConfigLists(tree, lists);
  return lists;
}

// A store that is not all defaults, with a folder and a group of one link.
void FillStore(MemoryKeyTree& t) {
  t.SetText("Appearance", "PanelTop", "1");
  t.SetText("Appearance", "AutoHideDelay", "1200");
  t.SetText("Appearance", "MenuButWidth", "70");
  t.SetText("Appearance", "BackgroundColor", "255");
  t.SetText("Appearance", "NoneBckgrnd", "1");
  t.SetText("Fonts", "GroupFontName", "Tahoma");
  t.SetText("Fonts", "GroupFontBold", "1");
  t.SetText("Clipboard", "HeaderString", "Mine");
  t.SetText("Clipboard", "WriteHeader", "0");
  t.SetText("Clipboard", "NewFilesUtf8", "1");
  t.SetText("Clipboard", "CaptureHotKey", "1611");
  t.SetText("Clipboard", "CaptureBalloon", "0");
  t.SetText("Dirs", "NumDirs", "1");
  t.SetText("Dirs", "Nam1", "Work");
  t.SetText("Dirs", "Dir1", "C:\\Work");
  t.SetText("Groups", "NumGroups", "1");
  t.SetText("Groups\\Group1", "Name", "Tools");
  t.SetText("Groups\\Group1", "Hint", "My tools");
  t.SetText("Groups\\Group1", "NumItems", "1");
  t.SetText("Groups\\Group1", "Nam1", "Editor");
  t.SetText("Groups\\Group1", "Item1", "C:\\edit.exe");
}

TEST(ConfigApply, WithoutChangesWritesBackWhatWasRead) {
  ConfigWorld world;
  FillStore(world.tree);
  const PanelSettings before = Stored(world.tree);
  const StoredLists listsBefore = StoredListsOf(world.tree);
  TFormConfig& config = world.Start();
  config.SpeedButApplyClick();
  EXPECT_EQ(Stored(world.tree), before);
  EXPECT_EQ(StoredListsOf(world.tree), listsBefore);
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "0");
  EXPECT_EQ(world.tree.Text("", "Version"), "1.2.1");
  EXPECT_EQ(world.tree.Text("", "ProgramDir"), world.programDir);
}

// As config.exe starts the window, the Folders, Icons and Clipboard pages
// are each made when first shown; a page button makes its own page only,
// and Apply makes the rest, so it still writes back exactly what was read.
TEST(ConfigApply, PagesMadeAfterShowAreMadeBeforeTheyAreNeeded) {
  for (const bool byPageButton : {false, true}) {
    ConfigWorld world;
    world.pagesAfterShow = true;
    FillStore(world.tree);
    const PanelSettings before = Stored(world.tree);
    const StoredLists listsBefore = StoredListsOf(world.tree);
    TFormConfig& config = world.Start();
    EXPECT_EQ(config.folders, nullptr);
    EXPECT_EQ(config.icons, nullptr);
    EXPECT_EQ(config.clipboard, nullptr);
    if (byPageButton) {
      config.SBPagesClick(*config.SBIcons);
      ASSERT_NE(config.icons, nullptr);
      EXPECT_EQ(config.notebook().active_page(), "Icons");
      EXPECT_EQ(config.folders, nullptr);
      EXPECT_EQ(config.clipboard, nullptr);
    }
    config.SpeedButApplyClick();
    ASSERT_NE(config.folders, nullptr);
    EXPECT_EQ(config.clipboard->Label2->caption(), config.lang().CaptionText(61)) << "labelled from the pack";
    EXPECT_EQ(Stored(world.tree), before);
    EXPECT_EQ(StoredListsOf(world.tree), listsBefore);
    EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "0") << "making the pages is no edit";
  }
}

// Which edits set the refresh flag, each alone in a fresh run, seen in the
// NeedRefresh that Apply writes.
TEST(ConfigApply, RefreshFlagPerEdit) {
  const struct {
    const char* edit;
    std::function<void(ConfigWorld&, TFormConfig&)> act;
    bool refresh;
  } cases[] = {
      {"location", [](ConfigWorld&, TFormConfig& c) { c.appearance->RGTopBottom->set_item_index(0); }, true},
      {"colour confirmed",
       [](ConfigWorld& w, TFormConfig& c) {
         w.ui.dialogs_.color_answers.push_back(0x123456);
         c.appearance->CBNoneBckgrnd->set_checked(true);
         c.appearance->SBBckgColor->RaiseClick();
       },
       true},
      {"colour cancelled",
       [](ConfigWorld& w, TFormConfig& c) {
         w.ui.dialogs_.color_answers.push_back(std::nullopt);
         c.appearance->SBBckgColor->RaiseClick();
       },
       false},
      {"picture",
       [](ConfigWorld& w, TFormConfig& c) {
         w.ui.picture_files["C:\\wood.bmp"] = {8, 8};
         w.ui.dialogs_.picture_answers.push_back("C:\\wood.bmp");
         c.appearance->CBNoneBckgrnd->set_checked(false);
         c.appearance->SBBackGrnd->RaiseClick();
       },
       false},
      {"none", [](ConfigWorld&, TFormConfig& c) { c.appearance->CBNoneBckgrnd->set_checked(true); }, false},
      {"3D border", [](ConfigWorld&, TFormConfig& c) { c.appearance->ChBBorder->set_checked(false); }, false},
      {"menu font",
       [](ConfigWorld& w, TFormConfig& c) {
         Font font;
         font.name = "Arial";
         w.ui.dialogs_.font_sessions.push_back({{}, font});
         c.appearance->SBMenuFont->RaiseClick();
       },
       false},
      {"widths",
       [](ConfigWorld&, TFormConfig& c) {
         c.appearance->ChBFixedMenuButWidth->set_checked(false);
         c.appearance->SEMenuButWidth->set_text("90");
         c.appearance->SEGroupButWidth->set_text("90");
       },
       false},
      {"auto hide",
       [](ConfigWorld&, TFormConfig& c) {
         c.appearance->ChBAutoHide->set_checked(false);
         c.appearance->SEAutoHideDelay->set_text("100");
       },
       false},
      {"show on move",
       [](ConfigWorld&, TFormConfig& c) { c.appearance->ChBShowPanelOnMouseMove->set_checked(false); },
       false},
      {"on top", [](ConfigWorld&, TFormConfig& c) { c.appearance->ChBOnTop->set_checked(false); }, false},
      {"clipboard",
       [](ConfigWorld&, TFormConfig& c) {
         c.clipboard->ChBWriteHeader->set_checked(false);
         c.clipboard->ChBWriteTimeStamp->set_checked(false);
         c.clipboard->EHeaderChar->set_text("+");
         c.clipboard->EDivideChar->set_text("~");
         c.clipboard->SENumHeaderChars->set_text("12");
         c.clipboard->EHeaderString->set_text("x");
         c.clipboard->SEClMaxSz->set_text("2000");
         c.clipboard->ChBNewFilesUtf8->set_checked(true);
         HeadlessUi::PeerOf(*c.clipboard->HKCaptureHotKey)
             .Press('K', HotKeyEdit::kControl | HotKeyEdit::kAlt);
         c.clipboard->ChBCaptureBalloon->set_checked(false);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    ConfigWorld world;
    TFormConfig& config = world.Start();
    c.act(world, config);
    config.SpeedButApplyClick();
    EXPECT_EQ(world.tree.Text("", "NeedRefresh"), c.refresh ? "1" : "0");
  }
}

TEST(ConfigApply, FlagStaysTrueForLaterApplies) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  config.appearance->RGTopBottom->set_item_index(0);
  config.SpeedButApplyClick();
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "1");
  EXPECT_EQ(world.tree.Text("Appearance", "PanelTop"), "1");
  Font font;
  font.name = "Arial";
  world.ui.dialogs_.font_sessions.push_back({{}, font});
  config.appearance->SBGroupFont->RaiseClick();
  config.SpeedButApplyClick();
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "1");
  EXPECT_EQ(world.tree.Text("Fonts", "GroupFontName"), "Arial");
}

// A start that could not read a value keeps, at Apply, what it did not read:
// the lists unless read whole (they share Dirs with the folder-button
// settings, so those must have been read too), and the settings after the
// failing one. The failing value itself is written anew. One box says so,
// at the first Apply only.
TEST(ConfigApply, WhatTheStartCouldNotReadIsKeptAndSaidOnce) {
  const std::string settingsKept = "Some settings could not be read";
  const std::string listsKept = "The folder buttons, groups and links could not be read";
  struct Case {
    const char* section;
    const char* ident;
    bool listsWritten;
    bool settingsWhole;
  };
  const Case cases[] = {
      {"Dirs", "NumDirs", false, true},
      {"Groups\\Group1", "Item1", false, true},
      {"Appearance", "AutoHideDelay", false, false},
      {"Clipboard", "HeaderString", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "\\" + c.ident);
    ConfigWorld world;
    FillStore(world.tree);
    world.tree.SetNonText(c.section, c.ident);
    TFormConfig& config = world.Start();
    const std::size_t boxesAtStart = world.ui.dialogs_.boxes.size();
    EXPECT_EQ(boxesAtStart, 1u);  // the store's error box
    config.appearance->ChBOnTop->set_checked(false);
    config.SpeedButApplyClick();
    ASSERT_EQ(world.ui.dialogs_.boxes.size(), boxesAtStart + 1);
    const std::string& told = world.ui.dialogs_.boxes.back().text;
    EXPECT_EQ(told.find(settingsKept) != std::string::npos, !c.settingsWhole) << told;
    EXPECT_EQ(told.find(listsKept) != std::string::npos, !c.listsWritten) << told;
    config.SpeedButApplyClick();
    EXPECT_EQ(world.ui.dialogs_.boxes.size(), boxesAtStart + 1);

    // Read before any failure: written.
    EXPECT_EQ(world.tree.Text("Appearance", "OnTop"), "0");
    EXPECT_EQ(world.tree.Text("Appearance", "PanelTop"), "1");
    // The value that failed is written anew, as text.
    if (!c.settingsWhole) {
      EXPECT_TRUE(world.tree.Text(c.section, c.ident).has_value());
    }
    // Fields after AutoHideDelay and after HeaderString stay as stored.
    if (!c.settingsWhole) {
      EXPECT_EQ(world.tree.Text("Clipboard", "WriteHeader"), "0");
    }
    if (std::string(c.ident) == "AutoHideDelay") {
      EXPECT_EQ(world.tree.Text("Fonts", "GroupFontName"), "Tahoma");
    }
    if (c.listsWritten) {
      EXPECT_EQ(world.tree.Text("Dirs", "Dir1"), "C:\\Work");
    } else {
      EXPECT_EQ(world.tree.Text("Dirs", "Dir1"), "C:\\Work");
      EXPECT_EQ(world.tree.Text("Groups\\Group1", "Name"), "Tools");
      EXPECT_EQ(world.tree.Text("Groups\\Group1", "Nam1"), "Editor");
      // A list value that failed is untouched, still of its other type.
      if (c.settingsWhole) {
        EXPECT_FALSE(world.tree.Text(c.section, c.ident).has_value());
      }
    }
    EXPECT_FALSE(world.tree.HasSection("SaveJournal"));
  }
}

TEST(ConfigApply, CloseWithoutApplyWritesNothing) {
  ConfigWorld world;
  FillStore(world.tree);
  TFormConfig& config = world.Start();
  world.registry.ClearLog();
  config.appearance->RGTopBottom->set_item_index(1);
  config.clipboard->EHeaderString->set_text("changed");
  config.SpeedButCloseClick();
  EXPECT_TRUE(config.form().closed());
  EXPECT_TRUE(world.registry.Log().empty());
  EXPECT_EQ(world.tree.Text("Clipboard", "HeaderString"), "Mine");
}

TEST(ConfigApply, CopiesEveryFieldOfBothPages) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  AppearancePage& a = *config.appearance;
  ClipboardPage& c = *config.clipboard;
  a.RGTopBottom->set_item_index(0);
  a.ChBBorder->set_checked(false);
  a.ChBShowPanelOnMouseMove->set_checked(false);
  a.ChBAutoHide->set_checked(false);
  a.SEAutoHideDelay->set_text("2500");
  a.ChBOnTop->set_checked(false);
  a.ChBFixedMenuButWidth->set_checked(false);
  a.SEGroupButWidth->set_text("120");
  a.SEMenuButWidth->set_text("45");
  c.SEClMaxSz->set_text("8000");
  c.ChBWriteTimeStamp->set_checked(false);
  c.ChBWriteHeader->set_checked(false);
  c.EHeaderChar->set_text("");
  c.EDivideChar->set_text("=");
  c.SENumHeaderChars->set_text("20");
  c.EHeaderString->set_text("Log");
  c.ChBNewFilesUtf8->set_checked(true);
  HeadlessUi::PeerOf(*c.HKCaptureHotKey).Press('K', HotKeyEdit::kControl | HotKeyEdit::kAlt);
  c.ChBCaptureBalloon->set_checked(false);
  config.SpeedButApplyClick();
  const PanelSettings s = Stored(world.tree);
  EXPECT_TRUE(s.PanelTop);
  EXPECT_FALSE(s.Border3D);
  EXPECT_FALSE(s.ShowPanelOnMouseMove);
  EXPECT_FALSE(s.AutoHidePanel);
  EXPECT_EQ(s.AutoHideDelay, 2500);
  EXPECT_FALSE(s.OnTop);
  EXPECT_FALSE(s.FixedMenuButWidth);
  EXPECT_EQ(s.GroupButWidth, 120);
  EXPECT_EQ(s.MenuButWidth, 45);
  EXPECT_EQ(s.clbMaxSize, 8000);
  EXPECT_FALSE(s.WriteTimeStamp);
  EXPECT_FALSE(s.WriteHeader);
  EXPECT_EQ(world.tree.Text("Clipboard", "HeaderChar"), "");  // empty is written as empty
  EXPECT_EQ(s.DivideChar, "=");
  EXPECT_EQ(s.NumHeaderChars, 20);
  EXPECT_EQ(s.HeaderString, "Log");
  EXPECT_TRUE(s.NewFilesUtf8);
  EXPECT_EQ(world.tree.Text("Clipboard", "CaptureHotKey"), "1611");
  EXPECT_FALSE(s.CaptureBalloon);
}

// The capture key as pressed in its field: a key alone or with Shift only
// takes Ctrl and Alt, since a global key must not swallow what people type;
// Backspace clears the field, which stores none.
TEST(ConfigApply, CaptureKeyStoresTheFieldsValue) {
  constexpr int kShift = HotKeyEdit::kShift;
  constexpr int kCtrl = HotKeyEdit::kControl;
  constexpr int kAlt = HotKeyEdit::kAlt;
  const struct {
    const char* pressed;
    int key;
    int modifiers;
    const char* stored;
  } cases[] = {
      {"Ctrl+Alt+K", 'K', kCtrl | kAlt, "1611"},
      {"K alone", 'K', 0, "1611"},
      {"Shift+K", 'K', kShift, "1611"},
      {"Ctrl+K", 'K', kCtrl, "587"},
      {"Alt+F9", 0x78, kAlt, "1144"},
      {"Ctrl+Shift+Alt+N", 'N', kCtrl | kShift | kAlt, "1870"},
      {"Backspace", HeadlessHotKeyPeer::kBackspace, 0, "0"},
      {"Delete", HeadlessHotKeyPeer::kDelete, 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressed);
    ConfigWorld world;
    world.tree.SetText("Clipboard", "CaptureHotKey", "1104");  // Alt+P
    TFormConfig& config = world.Start();
    HeadlessUi::PeerOf(*config.clipboard->HKCaptureHotKey).Press(c.key, c.modifiers);
    config.SpeedButApplyClick();
    EXPECT_EQ(world.tree.Text("Clipboard", "CaptureHotKey"), c.stored);
  }
}

// A stored capture key beyond the 16 bits of a key combination is none.
TEST(ConfigApply, CaptureKeyOutOfRangeIsWrittenAsNone) {
  for (const char* stored : {"65536", "-1611"}) {
    SCOPED_TRACE(stored);
    ConfigWorld world;
    world.tree.SetText("Clipboard", "CaptureHotKey", stored);
    TFormConfig& config = world.Start();
    EXPECT_EQ(config.clipboard->HKCaptureHotKey->value(), 0);
    config.SpeedButApplyClick();
    EXPECT_EQ(world.tree.Text("Clipboard", "CaptureHotKey"), "0");
  }
}

TEST(ConfigApply, EmptySpinEditsWriteTheirMinimum) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  for (SpinEdit* spin : {config.appearance->SEMenuButWidth.get(), config.appearance->SEGroupButWidth.get(),
                         config.appearance->SEAutoHideDelay.get(), config.clipboard->SENumHeaderChars.get(),
                         config.clipboard->SEClMaxSz.get()}) {
    spin->set_text("");
  }
  config.SpeedButApplyClick();
  const PanelSettings s = Stored(world.tree);
  EXPECT_EQ(s.MenuButWidth, 5);
  EXPECT_EQ(s.GroupButWidth, 5);
  EXPECT_EQ(s.AutoHideDelay, 0);
  EXPECT_EQ(s.NumHeaderChars, 0);
  EXPECT_EQ(s.clbMaxSize, 1000);
}

TEST(ConfigAppearance, NoneSwitchesTheBackgroundControls) {
  ConfigWorld world;
  world.ui.picture_files["C:\\wood.bmp"] = {16, 16};
  world.tree.SetText("Appearance", "BackBMPName", "C:\\wood.bmp");
  TFormConfig& config = world.Start();
  AppearancePage& a = *config.appearance;
  EXPECT_FALSE(a.CBNoneBckgrnd->checked());
  for (bool none : {true, false, true}) {
    a.CBNoneBckgrnd->set_checked(none);
    EXPECT_EQ(config.state().settings.NoneBckgrnd, none);
    EXPECT_EQ(a.previewImage->Empty(), false);
    EXPECT_EQ(a.SBBackGrnd->enabled(), !none);
    EXPECT_EQ(a.FileLabelBackGrnd->enabled(), !none);
    EXPECT_EQ(a.SBBckgColor->enabled(), none);
  }
}

TEST(ConfigAppearance, FieldEnablingFollowsItsCheckBox) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  AppearancePage& a = *config.appearance;
  ClipboardPage& c = *config.clipboard;
  for (bool on : {false, true}) {
    a.ChBFixedMenuButWidth->set_checked(on);
    a.ChBAutoHide->set_checked(on);
    c.ChBWriteHeader->set_checked(on);
    EXPECT_EQ(a.SEMenuButWidth->enabled(), on);
    EXPECT_EQ(a.SEAutoHideDelay->enabled(), on);
    EXPECT_EQ(c.EHeaderChar->enabled(), on);
    EXPECT_EQ(c.SENumHeaderChars->enabled(), on);
    EXPECT_EQ(c.EHeaderString->enabled(), on);
    EXPECT_TRUE(c.EDivideChar->enabled());
    EXPECT_EQ(config.state().settings.WriteHeader, on);
  }
}

// A file that does not load as a picture (none of that name, or one without
// pixels) is refused with a message naming it: the previous picture stays in
// the label, the preview and what Apply writes. A picture that loads is
// taken.
TEST(ConfigAppearance, BrowsingToAnUnloadablePictureKeepsThePreviousOne) {
  for (const char* refused : {"C:\\notes.txt", "C:\\flat.bmp"}) {
    SCOPED_TRACE(refused);
    ConfigWorld world;
    world.ui.picture_files["C:\\wood.bmp"] = {16, 16};
    world.ui.picture_files["C:\\flat.bmp"] = {0, 16};
    world.tree.SetText("Appearance", "BackBMPName", "C:\\wood.bmp");
    TFormConfig& config = world.Start();
    AppearancePage& a = *config.appearance;
    world.ui.dialogs_.picture_answers.push_back(refused);
    a.SBBackGrnd->RaiseClick();
    ASSERT_EQ(world.ui.dialogs_.picture_filters.size(), 1u);
    EXPECT_EQ(
        world.ui.dialogs_.picture_filters[0],
        "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
        "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
    ASSERT_EQ(world.ui.dialogs_.boxes.size(), 1u);
    EXPECT_EQ(world.ui.dialogs_.boxes[0].text,
              "This file cannot be loaded as a picture: \"" + std::string(refused) + "\"");
    EXPECT_EQ(world.ui.dialogs_.boxes[0].title, config.form().caption());
    EXPECT_EQ(world.ui.dialogs_.boxes[0].icon, BoxIcon::Warning);
    EXPECT_EQ(world.ui.dialogs_.boxes[0].buttons, BoxButtons::Ok);
    EXPECT_FALSE(a.previewImage->Empty());
    EXPECT_FALSE(a.CBNoneBckgrnd->checked());
    EXPECT_EQ(a.FileLabelBackGrnd->FileName(), "C:\\wood.bmp");
    config.SpeedButApplyClick();
    EXPECT_EQ(world.tree.Text("Appearance", "NoneBckgrnd"), "0");
    EXPECT_EQ(world.tree.Text("Appearance", "BackBMPName"), "C:\\wood.bmp");

    world.ui.picture_files["C:\\tile.bmp"] = {8, 8};
    world.ui.dialogs_.picture_answers.push_back("C:\\tile.bmp");
    a.SBBackGrnd->RaiseClick();
    EXPECT_EQ(world.ui.dialogs_.boxes.size(), 1u);
    EXPECT_EQ(a.FileLabelBackGrnd->FileName(), "C:\\tile.bmp");
    config.SpeedButApplyClick();
    EXPECT_EQ(world.tree.Text("Appearance", "BackBMPName"), "C:\\tile.bmp");
  }
}

TEST(ConfigAppearance, ColourDialogIsPresetAndItsColourStored) {
  ConfigWorld world;
  world.tree.SetText("Appearance", "BackgroundColor", "4210752");
  world.tree.SetText("Appearance", "NoneBckgrnd", "1");
  TFormConfig& config = world.Start();
  world.ui.dialogs_.color_answers.push_back(0x00FF00);
  config.appearance->SBBckgColor->RaiseClick();
  ASSERT_EQ(world.ui.dialogs_.color_presets.size(), 1u);
  EXPECT_EQ(world.ui.dialogs_.color_presets[0], 4210752u);
  EXPECT_EQ(config.state().settings.BackgroundColor, 0x00FF00);
  auto& image = dynamic_cast<HeadlessBitmap&>(*config.appearance->previewImage);
  EXPECT_EQ(image.Pixel(0, 0), 0x00FF00u);
}

// The dialog's Apply changes the button at once; cancelled afterwards, the
// applied font stays and Apply writes it. The group button is down again.
TEST(ConfigAppearance, FontAppliedThenCancelledStays) {
  ConfigWorld world;
  TFormConfig& config = world.Start();
  AppearancePage& a = *config.appearance;
  Font applied;
  applied.name = "Courier New";
  applied.size = 12;
  applied.italic = true;
  applied.color = 0x0000FF;
  world.ui.dialogs_.font_sessions.push_back({{applied}, std::nullopt});
  a.SBGroupFont->MouseDown(MouseButton::Left, 0, 1, 1);
  a.SBGroupFont->MouseUp(MouseButton::Left, 0, 1, 1);
  ASSERT_EQ(world.ui.dialogs_.font_presets.size(), 1u);
  EXPECT_EQ(world.ui.dialogs_.font_presets[0].name, "MS Sans Serif");
  EXPECT_EQ(a.SBGroupFont->font(), applied);
  EXPECT_EQ(a.SBMenuFont->font().name, "MS Sans Serif");
  EXPECT_TRUE(a.SBGroupFont->down());
  config.SpeedButApplyClick();
  const PanelSettings s = Stored(world.tree);
  EXPECT_EQ(s.GroupFont.Name, "Courier New");
  EXPECT_EQ(s.GroupFont.Size, 12);
  EXPECT_TRUE(s.GroupFont.Italic);
  EXPECT_EQ(s.GroupFont.Color, 0x0000FF);
  EXPECT_EQ(s.MenuFont.Name, "MS Sans Serif");
  EXPECT_EQ(world.tree.Text("", "NeedRefresh"), "0");
}

}  // namespace
}  // namespace tessaro
