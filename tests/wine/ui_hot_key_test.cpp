// The hot-key field's window under Wine: the system's hot-key control shows
// the field's value, applies its rules to the keys pressed, and whatever the
// person presses, a clearing Backspace included, flows back into the field.

#include <gtest/gtest.h>
#include <windows.h>
// clang-format off
#include <commctrl.h>
// clang-format on

#include <memory>
#include <vector>

#include "common/ui/win32/win32_ui.h"

namespace tessaro {
namespace {

// The key-up messages' flags: the key was down and is being released.
constexpr LPARAM kKeyUp = static_cast<LPARAM>(0xC0000000u);

class HotKeyWineTest : public ::testing::Test {
 protected:
  // The keys as the keyboard sends them to the focused control: modifiers
  // down, the key down and up, modifiers up.
  void Press(const std::vector<WPARAM>& modifiers, WPARAM key) {
    const HWND window = Win32Ui::WindowOf(*edit);
    for (const WPARAM modifier : modifiers) SendMessageW(window, WM_KEYDOWN, modifier, 0);
    SendMessageW(window, WM_KEYDOWN, key, 0);
    SendMessageW(window, WM_KEYUP, key, kKeyUp);
    for (const WPARAM modifier : modifiers) SendMessageW(window, WM_KEYUP, modifier, kKeyUp);
  }

  Win32Ui ui{"Tessaro"};
  std::unique_ptr<Form> form = ui.CreateForm(
      {.caption = "Tessaro", .left = 0, .top = 0, .width = 300, .height = 100, .visible = true});
  std::unique_ptr<HotKeyEdit> edit = ui.Create<HotKeyEdit>(*form, [](HotKeyEdit& made) {
    made.SetBounds(10, 10, 160, 21);
    made.set_rules(HotKeyEdit::kNoModifier | HotKeyEdit::kShiftOnly, HotKeyEdit::kControl | HotKeyEdit::kAlt);
  });
};

TEST_F(HotKeyWineTest, IsTheSystemsControlShowingTheValue) {
  const HWND window = Win32Ui::WindowOf(*edit);
  ASSERT_NE(window, nullptr);
  wchar_t windowClass[32] = {};
  GetClassNameW(window, windowClass, 32);
  EXPECT_STREQ(windowClass, HOTKEY_CLASSW);
  EXPECT_NE(GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_EQ(SendMessageW(window, HKM_GETHOTKEY, 0, 0), 0);
  edit->set_value(1611);  // Ctrl+Alt+K
  EXPECT_EQ(SendMessageW(window, HKM_GETHOTKEY, 0, 0), 1611);
  edit->set_value(0);
  EXPECT_EQ(SendMessageW(window, HKM_GETHOTKEY, 0, 0), 0);
  edit->set_enabled(false);
  EXPECT_FALSE(IsWindowEnabled(window));
}

// A key alone or with Shift only takes Ctrl and Alt; the others stay as
// pressed; Backspace and Delete clear the field.
TEST_F(HotKeyWineTest, KeysPressedFollowTheRulesIntoTheField) {
  const struct {
    const char* pressed;
    std::vector<WPARAM> modifiers;
    WPARAM key;
    int value;
  } cases[] = {
      {"K", {}, 'K', 1611},
      {"Shift+K", {VK_SHIFT}, 'K', 1611},
      {"Ctrl+K", {VK_CONTROL}, 'K', 587},
      {"Backspace", {}, VK_BACK, 0},
      {"Ctrl+Alt+F9", {VK_CONTROL, VK_MENU}, VK_F9, 1656},
      {"Delete", {}, VK_DELETE, 0},
      {"Ctrl+Shift+N", {VK_CONTROL, VK_SHIFT}, 'N', 846},
  };
  for (const auto& c : cases) {
    Press(c.modifiers, c.key);
    EXPECT_EQ(edit->value(), c.value) << c.pressed;
    EXPECT_EQ(SendMessageW(Win32Ui::WindowOf(*edit), HKM_GETHOTKEY, 0, 0), c.value) << c.pressed;
  }
}

}  // namespace
}  // namespace tessaro
