// The folder strip on the real GUI layer: a click on a folder button reads
// the real folder, pops up a real menu, and an entry picked with the keyboard
// is opened through the (recording) shell platform.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/win32/ansi_codec.h"
#include "common/lang/lang.h"
#include "common/lang/win32/win32_lang_source.h"
#include "common/shell/shell.h"
#include "common/store/win32/key_handle.h"
#include "common/store/win32/registry_key_tree.h"
#include "common/ui/win32/popup_menu.h"
#include "common/ui/win32/win32_ui.h"
#include "panel/strips/menu_but_list.h"
#include "panel/strips/win32/folder_collation.h"
#include "panel/strips/win32/folder_lister.h"
#include "tests/doubles/shell_fake_platform.h"
#include "tests/doubles/strips_world.h"
#include "tests/wine/scratch_user_key.h"
#include "tests/wine/shell_temp_folder.h"

namespace tessaro {
namespace {

using ::testing::ElementsAre;

class FolderMenuWineTest : public ::testing::Test {
 protected:
  FolderMenuWineTest() {
    host.form = ui.CreateForm({.caption = "Tessaro", .left = 0, .top = 700, .width = 1024, .height = 38});
    settings.Disk_A_menu = settings.Disk_B_menu = settings.Start_menu = settings.Desktop_menu = false;
    settings.Favorites_menu = settings.Personal_menu = settings.Recent_menu = settings.Templates_menu = false;
    settings.ShellFolder = "explore";
    folder.Write("b.txt", "b");
    folder.Write("A.doc", "a");
    folder.Write("Word.lnk", "");
    CreateDirectoryW(ToWide(folder.File("zeta")).c_str(), nullptr);
    CreateDirectoryW(ToWide(folder.File("Alpha")).c_str(), nullptr);
    folder.Write("Alpha\\inner.txt", "i");
  }

  // Queues keys for the menu that the next click opens, then clicks the
  // first folder button.
  void ClickWithKeys(const std::vector<WPARAM>& keys) {
    for (const WPARAM key : keys) PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, key, 0);
    strip.First()->Button->MouseUp(MouseButton::Left, 0, 2, 2);
  }

  std::vector<std::string> TopCaptions() {
    std::vector<std::string> captions;
    const MenuItem& menu = static_cast<TMenuBut*>(strip.First())->FolderMenu->menu();
    for (std::size_t i = 0; i < menu.count(); ++i) captions.push_back(menu.item(i).caption());
    return captions;
  }

  ShellTempFolder folder;
  Win32Ui ui{"Tessaro"};
  StripsHost host;
  StripMetrics metrics;
  PanelSettings settings;
  Win32LangSource langSource;
  Win32AnsiCodec codec;
  TLang lang{langSource, codec};
  ShellFakePlatform platform;
  Shell shell{platform, ui.dialogs(), "Tessaro"};
  StripsFileSystem probe;
  StripEnv env{ui, host, metrics, settings, lang, shell, probe, 0};
  // Stands in for the user's key, so the real Shell Folders key stays untouched.
  ScratchUserKey userKey{L"Software\\Orvenset\\TessaroFolderTest"};
  RegistryKeyTree userKeys{userKey.get()};
  Win32FolderLister lister;
  Win32NameCollation collation;
  TMenuButList strip{env, userKeys, lister, collation};
};

TEST_F(FolderMenuWineTest, PickedFileOpensWithOpen) {
  strip.Names = {"Temp"};
  strip.Paths = {folder.Path()};
  strip.AddShellFolders();

  // Down selects the own entry, the next Down skips the separator: Alpha,
  // zeta, A.doc.
  ClickWithKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
  EXPECT_THAT(TopCaptions(), ElementsAre("Temp", "-", "Alpha", "zeta", "A.doc", "b.txt", "Word"));
  ASSERT_EQ(platform.opens.size(), 1u);
  EXPECT_EQ(platform.opens[0].verb, "open");
  EXPECT_EQ(platform.opens[0].file, "\"" + folder.File("A.doc") + "\"");
  EXPECT_THAT(host.log, ElementsAre("show"));
}

TEST_F(FolderMenuWineTest, SubmenuIsFilledWhenOpenedAndItsOwnEntryUsesTheFolderVerb) {
  strip.Names = {"Temp"};
  strip.Paths = {folder.Path() + "\\"};
  strip.AddShellFolders();

  const long filled = NativeMenusFilled();
  ClickWithKeys({VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN});
  // The menu and Alpha's submenu; zeta's was never opened.
  EXPECT_EQ(NativeMenusFilled() - filled, 2);
  ASSERT_EQ(platform.opens.size(), 1u);
  EXPECT_EQ(platform.opens[0].verb, "explore");
  EXPECT_EQ(platform.opens[0].file, "\"" + folder.File("Alpha") + "\"");

  // Shown again from the same model, nothing filled anew; Escape closes it.
  ClickWithKeys({VK_ESCAPE});
  EXPECT_EQ(NativeMenusFilled() - filled, 3);
  EXPECT_EQ(platform.opens.size(), 1u);
}

TEST_F(FolderMenuWineTest, ShellFolderButtonsReadTheShellFoldersKey) {
  settings.Desktop_menu = true;
  settings.Recent_menu = true;
  const std::wstring desktop = ToWide(folder.Path());
  RegSetKeyValueW(userKey.get(), ToWide(kShellFoldersKey).c_str(), L"Desktop", REG_SZ, desktop.c_str(),
                  static_cast<DWORD>((desktop.size() + 1) * sizeof(wchar_t)));
  strip.AddShellFolders();

  EXPECT_THAT(strip.ShellNames, ElementsAre("Desktop", "Recent"));
  EXPECT_THAT(strip.ShellDirs, ElementsAre(folder.Path(), ""));
  EXPECT_EQ(strip.First()->Path, folder.Path() + "\\");
  // The Recent button has no folder: its menu greys its own entry and
  // reads nothing; Escape closes it.
  PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
  strip.Last()->Button->MouseUp(MouseButton::Left, 0, 2, 2);
  const MenuItem& menu = static_cast<TMenuBut*>(strip.Last())->FolderMenu->menu();
  ASSERT_EQ(menu.count(), 2u);
  EXPECT_FALSE(menu.item(0).enabled());
  EXPECT_TRUE(platform.opens.empty());
}

TEST_F(FolderMenuWineTest, MissingShellFoldersKeyIsCreated) {
  settings.Personal_menu = true;
  strip.AddShellFolders();
  EXPECT_THAT(strip.ShellDirs, ElementsAre(""));
  HKEY raw = nullptr;
  EXPECT_EQ(RegOpenKeyExW(userKey.get(), ToWide(kShellFoldersKey).c_str(), 0, KEY_READ, &raw), ERROR_SUCCESS);
  const KeyHandle opened(raw);
}

// The change watch sees names added, renamed or removed anywhere below its
// folder, and nothing else; a folder that cannot be watched counts as changed.
// Each watch is followed by a read of the tree, as in the background reads:
// Wine watches a subfolder once it has been listed.
TEST_F(FolderMenuWineTest, WatchSeesNamesChangeBelowTheFolder) {
  const auto changedWithin = [](const FolderWatch& watch) {
    for (int i = 0; i < 200 && !watch.Changed(); ++i) Sleep(10);
    return watch.Changed();
  };
  const std::string alphaFile = folder.File("Alpha\\inner.txt");
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a file added in a subfolder", [&] { folder.Write("Alpha\\new.txt", "n"); }},
      {"a file renamed", [&] { MoveFileW(ToWide(folder.File("b.txt")).c_str(), ToWide(folder.File("c.txt")).c_str()); }},
      {"a folder removed", [&] { RemoveDirectoryW(ToWide(folder.File("zeta")).c_str()); }},
  };
  for (const Case& c : cases) {
    const auto watch = lister.Watch(folder.Path() + "\\");
    FolderTree::Read(folder.Path() + "\\", lister, collation);
    EXPECT_FALSE(watch->Changed()) << c.what;
    c.change();
    EXPECT_TRUE(changedWithin(*watch)) << c.what;
  }
  // Writing into an existing file changes no name.
  const auto watch = lister.Watch(folder.Path() + "\\");
  FolderTree::Read(folder.Path() + "\\", lister, collation);
  folder.Write("Alpha\\inner.txt", "longer content");
  Sleep(300);
  EXPECT_FALSE(watch->Changed());
  EXPECT_TRUE(lister.Watch(folder.File("missing\\"))->Changed());
}

// The real panel reads its folder buttons in the background: a click on an
// unchanged folder shows that read, a click on a changed one reads anew.
TEST_F(FolderMenuWineTest, BackgroundReadServesTheClickUnlessTheFolderChanged) {
  strip.Names = {"Temp"};
  strip.Paths = {folder.Path()};
  strip.AddShellFolders();
  strip.PreReadFolders();
  Sleep(500);
  folder.Write("Alpha\\late.txt", "l");
  PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
  strip.First()->Button->MouseUp(MouseButton::Left, 0, 2, 2);
  const FolderTree& tree = static_cast<TMenuBut*>(strip.First())->FolderMenu->tree();
  bool late = false;
  for (std::size_t i = 0; i < tree.size(); ++i) late = late || tree.Name(i) == "late.txt";
  EXPECT_TRUE(late) << "the change after the background read shows at the click";
}

}  // namespace
}  // namespace tessaro
