// ShowItemMenu with the real shell menu, and the callback window that passes
// menu messages on to the context menu object.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "common/base/win32/handle.h"
#include "common/shell/win32/item_menu.h"
#include "common/shell/win32/menu_callback_window.h"
#include "common/shell/win32/ole_session.h"
#include "tests/wine/shell_temp_folder.h"
#include "tests/wine/ui_wait.h"

namespace tessaro {
namespace {

// What a timer saw while ShowItemMenu ran its menu loop. The timer dismisses
// the menu, or picks its last command, as soon as the menu shows, and ends
// the menu after a few seconds in any case so that no test can hang.
struct MenuWatch {
  bool pickLast = false;
  bool menuSeen = false;
  bool callbackWindowSeen = false;
  int ticks = 0;
};
MenuWatch* currentWatch = nullptr;

HWND VisibleMenuWindow() {
  HWND menu = FindWindowW(L"#32768", nullptr);
  return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

VOID CALLBACK WatchMenu(HWND, UINT, UINT_PTR, DWORD) {
  MenuWatch& watch = *currentWatch;
  ++watch.ticks;
  if (HWND menu = VisibleMenuWindow(); menu != nullptr && !watch.menuSeen) {
    watch.menuSeen = true;
    watch.callbackWindowSeen = FindWindowW(kMenuCallbackClass, kMenuCallbackCaption) != nullptr;
    if (watch.pickLast) {
      PostMessageW(menu, WM_KEYDOWN, VK_UP, 0);
      PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
      return;
    }
    EndMenu();
  }
  if (watch.ticks > 50) EndMenu();
}

class ShellMenuWine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ole.Initialized());
    owner = CreateWindowExW(0, L"STATIC", L"menu owner", WS_POPUP, 100, 100, 50, 50, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
  }
  void TearDown() override { DestroyWindow(owner); }

  // Runs ShowItemMenu under the watching timer.
  bool Show(const std::string& path) {
    currentWatch = &watch;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, WatchMenu);
    const bool shown = ShowItemMenu(path, owner, POINT{200, 200});
    KillTimer(nullptr, timer);
    currentWatch = nullptr;
    return shown;
  }

  OleSession ole;
  HWND owner = nullptr;
  MenuWatch watch;
  ShellTempFolder folder;
};

TEST_F(ShellMenuWine, FileMenuShowsThroughTheCallbackWindowAndCanBeDismissed) {
  const std::string file = folder.Write("menu item.txt", "x");
  EXPECT_TRUE(Show(file));
  EXPECT_TRUE(watch.menuSeen);
  EXPECT_TRUE(watch.callbackWindowSeen);
  WNDCLASSEXW registered{};
  registered.cbSize = sizeof(registered);
  EXPECT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), kMenuCallbackClass, &registered));
  EXPECT_EQ(FindWindowW(kMenuCallbackClass, kMenuCallbackCaption), nullptr);
  EXPECT_EQ(VisibleMenuWindow(), nullptr);
}

TEST_F(ShellMenuWine, FolderPathsAndPatternsShowMenus) {
  folder.Write("one.txt", "1");
  folder.Write("two.txt", "2");
  const std::string paths[] = {folder.Path() + "\\", folder.Path(), folder.File("*.txt"),
                               folder.File("o?e.txt")};
  for (const std::string& path : paths) {
    watch = {};
    EXPECT_TRUE(Show(path)) << path;
    EXPECT_TRUE(watch.menuSeen) << path;
  }
}

TEST_F(ShellMenuWine, UnknownPathsShowNothing) {
  const std::string paths[] = {folder.File("missing.txt"), folder.File("nowhere\\missing.txt"),
                               folder.File("*.none"), ""};
  for (const std::string& path : paths) {
    watch = {};
    EXPECT_FALSE(Show(path)) << path;
    EXPECT_FALSE(watch.menuSeen) << path;
  }
}

TEST_F(ShellMenuWine, PickedCommandIsCarriedOut) {
  // The last command of a file's menu is Properties, which shows its sheet
  // modally; a watcher closes the sheet.
  const std::string file = folder.Write("picked.txt", "x");
  watch.pickLast = true;
  std::wstring sheetTitle;
  std::thread watcher([&] {
    const HWND sheet = WaitForWindow(L"#32770", nullptr);
    if (!sheet) return;
    wchar_t title[256] = {};
    GetWindowTextW(sheet, title, 256);
    sheetTitle = title;
    PostMessageW(sheet, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_TRUE(Show(file));
  watcher.join();
  EXPECT_TRUE(watch.menuSeen);
  EXPECT_NE(sheetTitle.find(L"picked"), std::wstring::npos) << FromWide(sheetTitle);
}

// A context menu object that records the menu messages it is handed.
class RecordingContextMenu : public IContextMenu3 {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    *out = nullptr;
    if (iid != IID_IUnknown && iid != IID_IContextMenu && iid != IID_IContextMenu2 &&
        iid != IID_IContextMenu3) {
      return E_NOINTERFACE;
    }
    *out = static_cast<IContextMenu3*>(this);
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP QueryContextMenu(HMENU, UINT, UINT, UINT, UINT) override { return E_NOTIMPL; }
  STDMETHODIMP InvokeCommand(CMINVOKECOMMANDINFO*) override { return E_NOTIMPL; }
  STDMETHODIMP GetCommandString(UINT_PTR, UINT, UINT*, CHAR*, UINT) override { return E_NOTIMPL; }
  STDMETHODIMP HandleMenuMsg(UINT message, WPARAM, LPARAM) override {
    calls.push_back({2, message});
    return S_OK;
  }
  STDMETHODIMP HandleMenuMsg2(UINT message, WPARAM, LPARAM, LRESULT* result) override {
    calls.push_back({3, message});
    if (result != nullptr) *result = 0x00020005;
    return S_OK;
  }

  struct Call {
    int interfaceNumber;
    UINT message;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
};

TEST(ShellMenuCallbackWine, PassesMenuMessagesToTheThirdInterface) {
  RecordingContextMenu menu;
  HWND window = nullptr;
  {
    const MenuCallbackWindow callback(&menu, &menu);
    window = callback.get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SendMessageW(window, WM_INITMENUPOPUP, 0, 0), 0);
    EXPECT_EQ(SendMessageW(window, WM_DRAWITEM, 0, 0), 1);
    EXPECT_EQ(SendMessageW(window, WM_MEASUREITEM, 0, 0), 1);
    EXPECT_EQ(SendMessageW(window, WM_MENUCHAR, 0, 0), 0x00020005);
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 0);
  }
  EXPECT_FALSE(IsWindow(window));
  const std::vector<RecordingContextMenu::Call> expected = {
      {3, WM_INITMENUPOPUP}, {3, WM_DRAWITEM}, {3, WM_MEASUREITEM}, {3, WM_MENUCHAR}};
  EXPECT_EQ(menu.calls, expected);
}

TEST(ShellMenuCallbackWine, PassesMenuMessagesToTheSecondInterface) {
  RecordingContextMenu menu;
  const MenuCallbackWindow callback(&menu, nullptr);
  EXPECT_EQ(SendMessageW(callback.get(), WM_INITMENUPOPUP, 0, 0), 0);
  EXPECT_EQ(SendMessageW(callback.get(), WM_DRAWITEM, 0, 0), 1);
  EXPECT_EQ(SendMessageW(callback.get(), WM_MEASUREITEM, 0, 0), 1);
  SendMessageW(callback.get(), WM_MENUCHAR, 0, 0);  // the second interface has no answer for it
  const std::vector<RecordingContextMenu::Call> expected = {
      {2, WM_INITMENUPOPUP}, {2, WM_DRAWITEM}, {2, WM_MEASUREITEM}};
  EXPECT_EQ(menu.calls, expected);
}

TEST(ShellMenuCallbackWine, MenuMessageWithoutContextMenuIsReportedAsFault) {
  RecordingContextMenu menu;
  const MenuCallbackWindow registersTheClass(&menu, nullptr);
  // A window of the class made without a context menu object.
  const WindowHandle bare(CreateWindowExW(0, kMenuCallbackClass, L"bare", WS_POPUP, 0, 0, 0, 0, nullptr,
                                          nullptr, GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(bare);
  BoxAnswerer answerer({.title = nullptr, .buttonId = IDOK});
  EXPECT_EQ(SendMessageW(bare.get(), WM_MEASUREITEM, 0, 0), 0);
  EXPECT_TRUE(answerer.found());
  EXPECT_EQ(answerer.text(), L"NIL Context Menu!");
}

}  // namespace
}  // namespace tessaro
