// The flat button's window: mouse messages reach the portable button in the
// documented order, the press owner gets the release, and destroying forms
// and buttons gives back every handle.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "common/ui/win32/gdi_handles.h"
#include "common/ui/win32/win32_ui.h"
#include "tests/wine/ui_wait.h"

namespace tessaro {
namespace {

LPARAM At(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y)));
}

class FlatButtonWineTest : public ::testing::Test {
 protected:
  FlatButtonWineTest() {
    button->SetBounds(10, 2, 80, 18);
    button->set_flat(true);
    button->set_caption("Desktop");
    hwnd = Win32Ui::WindowOf(*button);
  }

  Win32Ui ui{"Tessaro"};
  std::unique_ptr<Form> form = ui.CreateForm(
      {.caption = "Tessaro", .left = 0, .top = 600, .width = 300, .height = 40, .visible = true});
  std::unique_ptr<FlatButton> button = ui.CreateFlatButton(*form);
  HWND hwnd = nullptr;
};

BOOL CALLBACK CountVisibleChild(HWND child, LPARAM count) {
  if (IsWindowVisible(child)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// The taskbar's buttons are visible children of its window.
int TaskbarButtons() {
  int count = 0;
  EnumChildWindows(FindWindowW(L"Shell_TrayWnd", nullptr), &CountVisibleChild,
                   reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST(FormWineTest, NoTaskbarButtonAndStayOnTopBothWays) {
  if (!FindWindowW(L"Shell_TrayWnd", nullptr)) GTEST_SKIP() << "no taskbar in this desktop";
  Win32Ui ui("Tessaro");
  PumpUntil([] { return false; }, 200);
  const int before = TaskbarButtons();
  auto form = ui.CreateForm({.caption = "Tessaro", .top = 700, .width = 300, .height = 40, .visible = true});
  const HWND window = Win32Ui::WindowOf(*form);
  // A button with a hint brings the form's tooltip window, which must not
  // keep the form out of the stay-on-top band.
  const auto button = ui.CreateFlatButton(*form, [](FlatButton& b) {
    b.set_hint("Programs");
    b.SetBounds(10, 1, 80, 15);
  });
  for (bool onTop : {false, true, false, true}) {
    form->set_stay_on_top(onTop);
    EXPECT_EQ((GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, onTop);
    EXPECT_EQ(GetWindow(window, GW_OWNER), ui.app_window());
  }
  ui.application().HideTaskbarButton();
  PumpUntil([] { return false; }, 300);
  EXPECT_EQ(TaskbarButtons(), before);
}

TEST_F(FlatButtonWineTest, WindowsMirrorTheProperties) {
  ASSERT_TRUE(IsWindow(hwnd));
  const HWND formWindow = Win32Ui::WindowOf(*form);
  EXPECT_EQ(GetParent(hwnd), formWindow);
  // No taskbar button: the form is owned by the hidden application window.
  EXPECT_EQ(GetWindow(formWindow, GW_OWNER), ui.app_window());
  EXPECT_FALSE(IsWindowVisible(ui.app_window()));
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 602);
  EXPECT_EQ(rect.right - rect.left, 80);
  button->set_visible(false);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  form->SetBounds(5, 500, 200, 30);
  GetWindowRect(formWindow, &rect);
  EXPECT_EQ(rect.left, 5);
  EXPECT_EQ(rect.bottom, 530);
}

TEST_F(FlatButtonWineTest, SetUpButtonsHiddenMovesAndUpdatesLeaveTheRightWindowsShown) {
  const HWND formWindow = Win32Ui::WindowOf(*form);
  const auto rectOf = [](HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right) +
           " " + std::to_string(rect.bottom);
  };
  // Made with its window already in its final state.
  const std::unique_ptr<FlatButton> made = ui.CreateFlatButton(*form, [](FlatButton& b) {
    b.set_visible(false);
    b.set_enabled(false);
    b.SetBounds(100, 4, 18, 18);
  });
  const HWND madeWindow = Win32Ui::WindowOf(*made);
  EXPECT_FALSE(IsWindowVisible(madeWindow));
  EXPECT_FALSE(IsWindowEnabled(madeWindow));
  EXPECT_EQ(rectOf(madeWindow), "100 604 118 622");

  // A hidden button moves when it shows; the form grows during the update.
  button->set_visible(false);
  button->SetBounds(40, 5, 30, 18);
  {
    const FormUpdate update(*form);
    button->set_visible(true);
    form->SetBounds(0, 550, 300, 50);
  }
  EXPECT_TRUE(IsWindowVisible(formWindow));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(rectOf(formWindow), "0 550 300 600");
  EXPECT_EQ(rectOf(hwnd), "40 555 70 573");

  // A hidden form stays hidden through an update.
  form->set_visible(false);
  { const FormUpdate update(*form); }
  EXPECT_FALSE(IsWindowVisible(formWindow));
}

TEST_F(FlatButtonWineTest, MouseUpComesBeforeTheToggleForEveryButton) {
  button->set_allow_all_up(true);
  button->set_group_index(1);
  button->set_down(true);
  std::vector<std::string> seen;
  button->set_on_mouse_up([&](Control&, MouseButton mouse, ShiftState, int x, int y) {
    seen.push_back(std::to_string(static_cast<int>(mouse)) + "@" + std::to_string(x) + "," +
                   std::to_string(y) + " down=" + (button->down() ? "1" : "0"));
  });
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 6));
  EXPECT_EQ(GetCapture(), hwnd);
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(5, 6));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(button->down());
  SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, At(3, 3));
  SendMessageW(hwnd, WM_RBUTTONUP, 0, At(3, 4));
  SendMessageW(hwnd, WM_MBUTTONDOWN, MK_MBUTTON, At(3, 3));
  SendMessageW(hwnd, WM_MBUTTONUP, 0, At(4, 4));
  EXPECT_FALSE(button->down());
  EXPECT_EQ(seen, (std::vector<std::string>{"0@5,6 down=1", "1@3,4 down=0", "2@4,4 down=0"}));
}

TEST_F(FlatButtonWineTest, ReleaseOutsideGoesToThePressedButton) {
  auto other = ui.CreateFlatButton(*form);
  other->SetBounds(100, 2, 80, 18);
  int otherUps = 0;
  other->set_on_mouse_up([&](Control&, MouseButton, ShiftState, int, int) { ++otherUps; });
  std::vector<int> releases;
  int clicks = 0;
  button->set_on_mouse_up([&](Control&, MouseButton, ShiftState, int x, int) { releases.push_back(x); });
  button->set_on_click([&](Control&) { ++clicks; });
  // Press on the button; the captured release over the other button arrives
  // here with coordinates outside.
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  ASSERT_EQ(GetCapture(), hwnd);
  POINT point{110, 7};
  MapWindowPoints(Win32Ui::WindowOf(*form), hwnd, &point, 1);
  SendMessageW(GetCapture(), WM_LBUTTONUP, 0, At(point.x, point.y));
  EXPECT_EQ(releases, (std::vector<int>{100}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(otherUps, 0);
}

TEST_F(FlatButtonWineTest, HandlerMayDestroyItsButton) {
  button->set_on_mouse_up([&](Control&, MouseButton, ShiftState, int, int) { button.reset(); });
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(5, 5));
  EXPECT_EQ(button, nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(FlatButtonWineTest, FormSurfaceGetsItsOwnMouseEvents) {
  std::vector<std::string> seen;
  form->set_on_mouse_move([&](Form&, ShiftState, int x, int y) {
    seen.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  });
  form->set_on_mouse_up([&](Control&, MouseButton mouse, ShiftState, int x, int) {
    seen.push_back("up " + std::to_string(static_cast<int>(mouse)) + " " + std::to_string(x));
  });
  const HWND formWindow = Win32Ui::WindowOf(*form);
  SendMessageW(formWindow, WM_MOUSEMOVE, 0, At(200, 10));
  SendMessageW(formWindow, WM_RBUTTONUP, 0, At(201, 10));
  EXPECT_EQ(seen, (std::vector<std::string>{"move 200,10", "up 1 201"}));
}

// Renders the button as it paints itself into a 32-bit bitmap and reads
// pixels back.
class Snapshot {
 public:
  Snapshot(HWND window, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const SelectedObject selected(dc_.get(), bitmap_.get());
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_.get()), PRF_CLIENT);
  }
  COLORREF Pixel(int x, int y) {
    const SelectedObject selected(dc_.get(), bitmap_.get());
    return GetPixel(dc_.get(), x, y);
  }

 private:
  MemoryDc dc_{CreateCompatibleDC(nullptr)};
  BitmapHandle bitmap_;
};

TEST_F(FlatButtonWineTest, PaintsGlyphTransparentOverTheFormAndLatchedSunken) {
  form->set_color(RGB(0, 0, 255));
  form->set_on_paint([](Form&, Canvas& canvas) { canvas.FillRect({0, 0, 12, 40}, RGB(0, 255, 0)); });
  button->set_caption("");
  button->glyph().SetSize(16, 16);  // white, the bottom-left colour: transparent
  button->glyph().canvas().FillRect({4, 4, 12, 12}, RGB(255, 0, 0));
  Snapshot flat(hwnd, 80, 18);
  EXPECT_EQ(flat.Pixel(40, 9), RGB(255, 0, 0));  // glyph centre
  EXPECT_EQ(flat.Pixel(33, 2), RGB(0, 0, 255));  // glyph white shows the form
  EXPECT_EQ(flat.Pixel(0, 0), RGB(0, 255, 0));   // the form's paint shows at rest
  EXPECT_EQ(flat.Pixel(5, 5), RGB(0, 0, 255));
  button->set_group_index(1);
  button->set_down(true);
  Snapshot down(hwnd, 80, 18);
  EXPECT_EQ(down.Pixel(0, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(down.Pixel(79, 17), GetSysColor(COLOR_BTNHIGHLIGHT));
  const COLORREF checked = down.Pixel(5, 5);
  EXPECT_TRUE(checked == GetSysColor(COLOR_BTNFACE) || checked == GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(down.Pixel(41, 10), RGB(255, 0, 0));  // content one pixel down-right
}

TEST(FlatButtonWineHandles, EverythingIsGivenBack) {
  const long windows = WindowHandle::LiveCount();
  const long fonts = FontHandle::LiveCount();
  const long bitmaps = BitmapHandle::LiveCount();
  const long dcs = MemoryDc::LiveCount();
  const long brushes = BrushHandle::LiveCount();
  {
    Win32Ui ui("Tessaro");
    for (int round = 0; round < 3; ++round) {
      auto form = ui.CreateForm({.caption = "Tessaro", .width = 400, .height = 40, .visible = true});
      std::vector<std::unique_ptr<FlatButton>> buttons;
      for (int i = 0; i < 20; ++i) {
        auto button = ui.CreateFlatButton(*form);
        button->SetBounds(10 + 20 * i, 2, 18, 18);
        button->set_flat(true);
        button->set_hint("C:\\item" + std::to_string(i));
        button->set_show_hint(true);
        button->set_caption(i % 2 ? "G" : "");
        button->glyph().SetSize(16, 16);
        button->glyph().canvas().FillRect({0, 0, 8, 8}, RGB(0, 128, 0));
        button->glyph().canvas().set_font(Font{});
        button->glyph().canvas().TextExtent("Programs");
        button->set_group_index(i + 1);
        button->set_allow_all_up(true);
        button->set_down(i % 3 == 0);
        buttons.push_back(std::move(button));
      }
      form->Repaint();
      if (round == 1) buttons.clear();  // buttons first
      if (round == 2) form.reset();     // the form first
    }
    EXPECT_GT(WindowHandle::LiveCount(), windows);  // the application window
  }
  EXPECT_EQ(WindowHandle::LiveCount(), windows);
  EXPECT_EQ(FontHandle::LiveCount(), fonts);
  EXPECT_EQ(BitmapHandle::LiveCount(), bitmaps);
  EXPECT_EQ(MemoryDc::LiveCount(), dcs);
  EXPECT_EQ(BrushHandle::LiveCount(), brushes);
  EXPECT_EQ(SelectedObject::LiveCount(), 0);
  EXPECT_EQ(PaintSession::LiveCount(), 0);
  EXPECT_EQ(WindowDc::LiveCount(), 0);
}

}  // namespace
}  // namespace tessaro
