// The capture key's Win32 side on the real window manager: RegisterHotKey
// refuses a key already registered, the key goes back when its object goes,
// WM_HOTKEY (posted, or from keys typed through SendInput) reaches the press
// handler, and the keyboard names the keys. Also the tray icon's balloon
// record with the real shell.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "common/ui/win32/win32_ui.h"
#include "panel/components/capture_key.h"
#include "panel/components/tray_icon.h"
#include "panel/components/win32/win32_global_hot_key.h"
#include "panel/components/win32/win32_tray_icon.h"
#include "tests/wine/ui_wait.h"

namespace tessaro {
namespace {

// Keys no desktop program is likely to hold.
constexpr HotKeyChord kFirst{kHotKeyControl | kHotKeyAlt | kHotKeyShift, 'K'};
constexpr HotKeyChord kSecond{kHotKeyControl | kHotKeyAlt | kHotKeyShift, 'J'};

TEST(CaptureKeyWineTest, AKeyRegisteredOnceIsRefusedAgainUntilItsHolderGoes) {
  int firstPresses = 0;
  auto first = std::make_unique<Win32GlobalHotKey>([&] { ++firstPresses; });
  Win32GlobalHotKey second([] {});
  ASSERT_TRUE(first->Register(kFirst));
  EXPECT_FALSE(second.Register(kFirst));
  EXPECT_TRUE(second.Register(kSecond));
  // A refused swap leaves the holder without a key: the old one is free.
  EXPECT_FALSE(second.Register(kFirst));
  Win32GlobalHotKey third([] {});
  EXPECT_TRUE(third.Register(kSecond));
  third.Unregister();
  first.reset();
  EXPECT_TRUE(second.Register(kFirst));
  EXPECT_EQ(firstPresses, 0);
}

TEST(CaptureKeyWineTest, TheCaptureKeyNamesAKeyAnotherHolderHas) {
  Win32GlobalHotKey holder([] {});
  ASSERT_TRUE(holder.Register(kFirst));
  Win32Ui ui("Tessaro");
  CaptureKey key(ui.guard());
  key.AttachPlatform(std::make_unique<Win32GlobalHotKey>([&key] { key.Pressed(); }));
  // The control value of Ctrl+Shift+Alt+K: flags 7, key 0x4B.
  EXPECT_EQ(key.Apply(0x074B), "Ctrl+Shift+Alt+K");
  EXPECT_FALSE(key.Held());
  EXPECT_EQ(key.Apply(0x074A), std::nullopt);
  EXPECT_TRUE(key.Held());
}

TEST(CaptureKeyWineTest, APostedHotKeyMessageReachesThePressHandler) {
  int presses = 0;
  Win32GlobalHotKey key([&] { ++presses; });
  ASSERT_TRUE(key.Register(kFirst));
  PostMessageW(key.hwnd(), WM_HOTKEY, 2, MAKELPARAM(kFirst.modifiers, kFirst.key));  // another id
  PostMessageW(key.hwnd(), WM_HOTKEY, 1, MAKELPARAM(kFirst.modifiers, kFirst.key));
  EXPECT_TRUE(PumpUntil([&] { return presses == 1; }));
  PumpUntil([] { return false; }, 100);
  EXPECT_EQ(presses, 1);
}

void Type(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys) {
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wVk = key;
    inputs.push_back(down);
  }
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    INPUT up{};
    up.type = INPUT_KEYBOARD;
    up.ki.wVk = *key;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(up);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Typed keys go through the system's hot-key check: the registered chord
// reaches the handler once per stroke, other chords do not.
TEST(CaptureKeyWineTest, TypedKeysReachTheHandlerOnlyForTheRegisteredChord) {
  int presses = 0;
  Win32GlobalHotKey key([&] { ++presses; });
  ASSERT_TRUE(key.Register(kFirst));
  Type({VK_CONTROL, VK_MENU, 'K'});  // Shift missing
  PumpUntil([] { return false; }, 300);
  EXPECT_EQ(presses, 0);
  Type({VK_CONTROL, VK_SHIFT, VK_MENU, 'K'});
  EXPECT_TRUE(PumpUntil([&] { return presses == 1; }));
  key.Unregister();
  Type({VK_CONTROL, VK_SHIFT, VK_MENU, 'K'});
  PumpUntil([] { return false; }, 300);
  EXPECT_EQ(presses, 1);
}

TEST(CaptureKeyWineTest, TheKeyboardNamesTheKeys) {
  Win32GlobalHotKey key([] {});
  EXPECT_EQ(key.KeyName('K', false), "K");
  EXPECT_EQ(key.KeyName('7', false), "7");
  EXPECT_EQ(key.KeyName(VK_F5, false), "F5");
  EXPECT_NE(key.KeyName(VK_HOME, true), "");
  EXPECT_EQ(key.KeyName(0xE8, false), "");  // a code no key has
}

// The balloon goes to the shown icon as a modify; with no icon shown the
// shell refuses it.
TEST(CaptureKeyWineTest, TheShellTakesABalloonOnlyForAShownIcon) {
  Win32Ui ui("Tessaro");
  TTrayIcon tray(ui);
  auto peer = std::make_unique<Win32TrayIconPeer>(tray, nullptr);
  Win32TrayIconPeer& shell = *peer;
  tray.AttachPeer(std::move(peer));
  tray.SetToolTip("Tessaro: balloon test");
  EXPECT_FALSE(shell.ShowBalloon("note.txt", "Characters saved: 4"));
  tray.SetActive(true);
  EXPECT_TRUE(tray.ShowBalloon("note.txt", "Characters saved: 4\nCut at 4 characters"));
  tray.SetActive(false);
  EXPECT_FALSE(shell.ShowBalloon("note.txt", "after"));
}

}  // namespace
}  // namespace tessaro
