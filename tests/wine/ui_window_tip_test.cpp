// A hint shows as the form's tooltip when the mouse rests on its control and
// goes when the mouse leaves, for every kind of control that has one: the
// control's window hands the tooltip its mouse messages itself.

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ui/win32/win32_ui.h"
#include "tests/wine/ui_wait.h"

namespace tessaro {
namespace {

BOOL CALLBACK FindTooltip(HWND window, LPARAM found) {
  wchar_t windowClass[32] = {};
  GetClassNameW(window, windowClass, 32);
  if (lstrcmpiW(windowClass, TOOLTIPS_CLASSW) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The tooltip control of this thread's form: other programs in the desktop
// (the taskbar's notification area) have tooltips of their own.
HWND OwnTooltip() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The tool the tooltip shows now, or null while it shows none.
HWND ShownTool(HWND tooltip) {
  if (!IsWindowVisible(tooltip)) return nullptr;
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  if (!SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) return nullptr;
  return reinterpret_cast<HWND>(tool.uId);
}

// The mouse moves to (x, y) on the screen and rests there; answers whether
// the tooltip then showed the tool (null: none) within a few seconds. Each
// move starts the tooltip's wait anew, so the mouse moves once a try.
bool RestMouse(int x, int y, HWND tooltip, HWND tool) {
  for (int tries = 0; tries < 5; ++tries) {
    SetCursorPos(x, y);
    const POINT at{x, y};
    const HWND under = WindowFromPoint(at);
    POINT client = at;
    ScreenToClient(under, &client);
    PostMessageW(under, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    if (PumpUntil([&] { return ShownTool(tooltip) == tool; }, 3000)) return true;
  }
  return false;
}

TEST(WindowTipWineTest, HintsShowOverTheirControlAndGoWhenTheMouseLeaves) {
  Win32Ui ui{"Tessaro"};
  const auto form = ui.CreateForm(
      {.caption = "Tessaro", .left = 100, .top = 100, .width = 400, .height = 200, .visible = true});
  const auto button = ui.CreateFlatButton(*form, [](FlatButton& made) {
    made.SetBounds(10, 10, 80, 20);
    made.set_caption("Tools");
    made.set_hint("The tools group");
    made.set_show_hint(true);
  });
  const auto label = ui.Create<Label>(*form, [](Label& made) {
    made.SetBounds(110, 10, 80, 20);
    made.set_caption("Path");
    made.set_hint("C:\\Tools");
    made.set_show_hint(true);
  });
  const auto list = ui.Create<ListBox>(*form, [](ListBox& made) {
    made.SetBounds(210, 10, 150, 120);
    made.set_hint("The links of the group");
    made.set_show_hint(true);
  });
  HWND tooltip = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        tooltip = OwnTooltip();
        return tooltip != nullptr;
      },
      10000));

  const struct {
    const char* kind;
    const Control& control;
  } cases[] = {{"flat button", *button}, {"label", *label}, {"list box", *list}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const HWND window = Win32Ui::WindowOf(c.control);
    RECT rect{};
    GetWindowRect(window, &rect);
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    EXPECT_TRUE(RestMouse(x, y, tooltip, window)) << "no tip over the control";
    // Onto the form's empty surface below the controls: the tip goes.
    EXPECT_TRUE(RestMouse(x, 270, tooltip, nullptr)) << "the tip stayed after the mouse left";
  }
}

}  // namespace
}  // namespace tessaro
