// The support controls' windows under Wine: the tab list box places its
// columns at the percentages of its width, a list box's rows follow every
// change, labels draw their text over the form's surface and report clicks,
// the file label measures with the real font, and a dialog-framed form runs
// modally.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/base/win32/wide.h"
#include "common/ui/win32/gdi_handles.h"
#include "common/ui/win32/win32_ui.h"
#include "config/controls/file_label.h"
#include "config/controls/tab_list_box.h"
#include "tests/wine/ui_wait.h"

namespace tessaro {
namespace {

constexpr COLORREF kFormColor = RGB(0, 128, 0);

class ControlsWineTest : public ::testing::Test {
 protected:
  Win32Ui ui{"Tessaro"};
  std::unique_ptr<Form> form = ui.CreateForm({.caption = "Tessaro",
                                              .left = 0,
                                              .top = 0,
                                              .width = 400,
                                              .height = 200,
                                              .color = static_cast<Color>(kFormColor),
                                              .visible = true});
};

// Draws a child window into a bitmap of its size and answers the leftmost
// column holding a pixel other than background in rows top..bottom, if any.
std::optional<int> LeftmostInk(HWND window, int top, int bottom, COLORREF background) {
  RECT rect{};
  GetClientRect(window, &rect);
  const WindowDc screen(nullptr);
  const BitmapHandle pixels(CreateCompatibleBitmap(screen.get(), rect.right, rect.bottom));
  const BitmapDc dc(screen.get(), pixels.get());
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT | PRF_ERASEBKGND);
  for (int x = 0; x < rect.right; ++x) {
    for (int y = top; y < bottom && y < rect.bottom; ++y) {
      if (GetPixel(dc.get(), x, y) != background) return x;
    }
  }
  return std::nullopt;
}

// Where the first character after the tab starts, less where a row
// without the tab starts: the tab's width in pixels.
int TabWidth(TTabListBox& box, const std::string& percentages) {
  box.SetTabPercentages(percentages);
  const HWND window = Win32Ui::WindowOf(box);
  const int row = static_cast<int>(SendMessageW(window, LB_GETITEMHEIGHT, 0, 0));
  const COLORREF white = GetSysColor(COLOR_WINDOW);
  const std::optional<int> plain = LeftmostInk(window, 0, row, white);
  const std::optional<int> tabbed = LeftmostInk(window, row, 2 * row, white);
  EXPECT_TRUE(plain && tabbed);
  return plain && tabbed ? *tabbed - *plain : -1;
}

TEST_F(ControlsWineTest, TabListBoxColumnsAtPercentagesOfItsWidth) {
  auto box = ui.Create<TTabListBox>(*form, [](TTabListBox& made) {
    made.SetBounds(10, 10, 240, 120);
    made.set_items({"W", "\tW"});
  });
  const HWND window = Win32Ui::WindowOf(*box);
  ASSERT_NE(window, nullptr);
  EXPECT_NE(GetWindowLongW(window, GWL_STYLE) & LBS_USETABSTOPS, 0);
  const int width = box->width();
  // Within a dialog base unit's quarter (the rounding of dialog units).
  const int slack = LOWORD(GetDialogBaseUnits()) / 4 + 1;
  EXPECT_NEAR(TabWidth(*box, "25"), width / 4, slack);
  EXPECT_NEAR(TabWidth(*box, "50, 75"), width / 2, slack);
  box->set_width(320);
  EXPECT_NEAR(TabWidth(*box, "50"), 160, slack) << "a new width moves the stops";
  EXPECT_THROW(box->SetTabPercentages("75, 50"), EOrderException);
  EXPECT_NEAR(TabWidth(*box, "50"), 160, slack);
}

TEST_F(ControlsWineTest, TabListBoxReportsTheUsersSelection) {
  auto box = ui.Create<TTabListBox>(*form, [](TTabListBox& made) {
    made.SetBounds(10, 10, 240, 120);
    made.set_items({"one", "two", "three"});
  });
  const HWND window = Win32Ui::WindowOf(*box);
  EXPECT_EQ(SendMessageW(window, LB_GETCOUNT, 0, 0), 3);
  const int row = static_cast<int>(SendMessageW(window, LB_GETITEMHEIGHT, 0, 0));
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, row + row / 2));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, row + row / 2));
  PumpUntil([&] { return box->item_index() == 1; }, 2000);
  EXPECT_EQ(box->item_index(), 1);
  box->set_item_index(2);
  EXPECT_EQ(SendMessageW(window, LB_GETCURSEL, 0, 0), 2);
}

// The window's rows, read back.
std::vector<std::string> RowsOf(HWND window) {
  std::vector<std::string> rows;
  const auto count = static_cast<int>(SendMessageW(window, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, LB_GETTEXTLEN, i, 0)), L'\0');
    SendMessageW(window, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    rows.push_back(FromWide(text));
  }
  return rows;
}

// Each change reaches the window as the rows it touches: after every kind of
// change, and after a long mix of them, the window holds exactly the
// control's rows and shows the control's choice and scroll width. Rows added
// unshown, and a width set with them, reach it together.
TEST_F(ControlsWineTest, ListBoxRowsFollowEveryChange) {
  auto box = ui.Create<ListBox>(*form, [](ListBox& made) { made.SetBounds(10, 10, 240, 120); });
  const HWND window = Win32Ui::WindowOf(*box);
  int clicks = 0;
  box->set_on_click([&](Control&) { ++clicks; });
  const std::vector<std::function<void()>> changes = {
      [&] { box->set_items({"one", "two", "three"}); },
      [&] { box->AddItem("четыре"); },
      [&] { box->set_item_index(1); },
      [&] { box->set_item(1, "二"); },
      [&] { box->set_item(3, "four"); },
      [&] { box->DeleteItem(0); },
      [&] { box->DeleteItem(2); },
      [&] { box->DeleteItem(0); },
      [&] { box->set_items({"one", "three", "четыре"}); },
      [&] {
        for (int i = 0; i < 300; ++i) {
          box->AddItem("row " + std::to_string(i));
          if (i % 7 == 0) box->set_item(i / 2, "replaced " + std::to_string(i));
          if (i % 50 == 0) box->set_item_index(i);
          if (i % 31 == 0) box->DeleteItem(i / 3);
        }
      },
      [&] { box->set_items({"zero", "one"}); },
      [&] {
        box->AddItem("two");
        box->set_item(0, "nought");
      },
      [&] {
        box->AddItemUnshown("five");
        box->set_scroll_width(400);
        box->AddItemUnshown("six");
        box->ShowAddedRows();
      },
      [&] {
        box->AddItemUnshown("seven");
        box->set_scroll_width(500);
        box->set_item_index(0);  // shows the waiting rows first
      },
      [&] { box->set_items({}); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    EXPECT_EQ(RowsOf(window), box->items());
    EXPECT_EQ(SendMessageW(window, LB_GETCURSEL, 0, 0), box->item_index());
    EXPECT_EQ(SendMessageW(window, LB_GETHORIZONTALEXTENT, 0, 0), box->scroll_width());
  }
  box->AddItemUnshown("waiting");
  box->set_scroll_width(600);
  EXPECT_EQ(SendMessageW(window, LB_GETHORIZONTALEXTENT, 0, 0), 500) << "the width waits for its rows";
  EXPECT_TRUE(RowsOf(window).empty());
  box->ShowAddedRows();
  EXPECT_EQ(RowsOf(window), (std::vector<std::string>{"waiting"}));
  EXPECT_EQ(SendMessageW(window, LB_GETHORIZONTALEXTENT, 0, 0), 600);
  box->set_items({"a", "b"});
  const int row = static_cast<int>(SendMessageW(window, LB_GETITEMHEIGHT, 0, 0));
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, row / 2));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, row / 2));
  PumpUntil([&] { return clicks > 0; }, 2000);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box->item_index(), 0);
}

TEST_F(ControlsWineTest, TransparentLabelDrawsItsTextOverTheFormAndReportsClicks) {
  auto label = ui.Create<Label>(*form, [](Label& made) {
    made.set_transparent(true);
    made.SetBounds(20, 150, 0, 0);
    Font font = made.font();
    font.color = kColorWhite;
    made.set_font(font);
    made.set_caption("Tessaro 1.2.1");
  });
  const HWND window = Win32Ui::WindowOf(*label);
  ASSERT_NE(window, nullptr);
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  EXPECT_STREQ(text, L"Tessaro 1.2.1");
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, label->width());
  EXPECT_GT(label->width(), 40) << "sized to its text in the real font";
  EXPECT_GE(label->height(), 12);
  // The form's colour shows around the white text.
  EXPECT_EQ(LeftmostInk(window, 0, client.bottom, kFormColor).has_value(), true);
  EXPECT_EQ(LeftmostInk(window, 0, 1, kFormColor), std::nullopt) << "the top row is the form's surface";

  int clicks = 0;
  label->set_on_click([&](Control&) { ++clicks; });
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(clicks, 1);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(3, 500));
  EXPECT_EQ(clicks, 1) << "released outside: no click";

  label->set_cursor(Cursor::Hand);
  SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
  label->set_visible(false);
  EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(ControlsWineTest, FileLabelFitsItsCaptionInTheRealFont) {
  auto label = ui.Create<TFileLabel>(*form, [](TFileLabel& made) { made.SetBounds(10, 10, 150, 16); });
  const std::string path = "C:\\Program Files\\Tessaro\\Pictures\\Backgrounds\\marble.bmp";
  label->SetFileName(path);
  const std::string caption = label->caption();
  EXPECT_NE(caption, path);
  EXPECT_TRUE(caption.starts_with("C:\\...\\")) << caption;
  EXPECT_TRUE(caption.ends_with("\\marble.bmp")) << caption;
  EXPECT_LE(label->TextWidth(caption), 150);
  EXPECT_EQ(label->width(), 150) << "no automatic sizing";
  wchar_t text[128] = {};
  GetWindowTextW(Win32Ui::WindowOf(*label), text, 128);
  EXPECT_EQ(FromWide(text), caption);
  label->set_width(1000);
  EXPECT_EQ(label->caption(), path);
}

TEST_F(ControlsWineTest, DialogFormHasItsClientSizeAndRunsModally) {
  auto dialog = ui.CreateForm({.caption = "About Tessaro",
                               .width = 336,
                               .height = 245,
                               .stay_on_top = true,
                               .border = FormBorder::Dialog,
                               .screen_center = true});
  const HWND window = Win32Ui::WindowOf(*dialog);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_EQ(style & (WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 336);
  EXPECT_EQ(client.bottom, 245);

  const HWND main = Win32Ui::WindowOf(*form);
  bool mainDisabled = false;
  std::thread closer([window] {
    WaitForWindow(L"TessaroForm", L"About Tessaro");
    PostMessageW(window, WM_CLOSE, 0, 0);
  });
  dialog->set_on_close([&](Form&) { mainDisabled = !IsWindowEnabled(main); });
  dialog->ShowModal();
  closer.join();
  EXPECT_TRUE(dialog->closed());
  EXPECT_TRUE(mainDisabled) << "the other windows take no input while it is shown";
  EXPECT_TRUE(IsWindowEnabled(main));
  RECT rect{};
  GetWindowRect(window, &rect);
  const int middle = (rect.left + rect.right) / 2;
  EXPECT_NEAR(middle, GetSystemMetrics(SM_CXSCREEN) / 2, 1) << "centred on the screen";
}

}  // namespace
}  // namespace tessaro
