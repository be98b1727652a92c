// Group boxes stay below the controls of their form, whatever the order the
// controls and the boxes were made in, while the other windows keep the
// order they were made in, which is the tab order.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "common/base/win32/wide.h"
#include "common/ui/win32/win32_ui.h"

namespace tessaro {
namespace {

// The texts of the form's windows from the top of their order down.
std::vector<std::string> WindowOrder(HWND form) {
  std::vector<std::string> texts;
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t text[64] = {};
    GetWindowTextW(child, text, 64);
    texts.push_back(FromWide(text));
  }
  return texts;
}

// The controls and frames are made on a shown form, on a hidden one, which
// puts its frames in place as it shows, and on a hidden page of a hidden
// window, which the page's showing first does; the last control comes after
// the form shows, either way.
TEST(FrameOrderWineTest, GroupBoxesStayBelowTheOtherControlsInTheOrderMade) {
  enum class Made { OnAShownForm, OnAHiddenForm, OnAHiddenPage };
  for (const Made made : {Made::OnAShownForm, Made::OnAHiddenForm, Made::OnAHiddenPage}) {
    SCOPED_TRACE(static_cast<int>(made));
    Win32Ui ui{"Tessaro"};
    const auto window = ui.CreateForm({.caption = "Tessaro",
                                       .left = 100,
                                       .top = 100,
                                       .width = 400,
                                       .height = 300,
                                       .visible = made == Made::OnAShownForm});
    const auto page =
        made == Made::OnAHiddenPage
            ? ui.CreateForm(
                  {.caption = "", .width = 400, .height = 300, .visible = false, .parent = window.get()})
            : nullptr;
    Form& form = page ? *page : *window;
    const auto check = [&](const char* caption, int top) {
      return ui.Create<CheckBox>(form, [&](CheckBox& box) {
        box.SetBounds(20, top, 150, 17);
        box.set_caption(caption);
      });
    };
    const auto frame = [&](const char* caption, int top) {
      return ui.Create<GroupBox>(form, [&](GroupBox& box) {
        box.SetBounds(10, top, 380, 60);
        box.set_caption(caption);
      });
    };
    // A control before any frame, a frame made before the control in it, a
    // radio group (a frame and its radios), and a frame made after its control.
    const auto before = check("Before", 5);
    const auto first = frame("First frame", 30);
    const auto inFirst = check("In the first", 50);
    const auto radios = ui.Create<RadioGroup>(form, [](RadioGroup& group) {
      group.SetBounds(10, 100, 380, 50);
      group.set_caption("Location");
      group.set_items({"Top", "Bottom"});
      group.set_columns(2);
    });
    const auto inLast = check("In the last", 180);
    const auto last = frame("Last frame", 160);
    form.set_visible(true);
    window->set_visible(true);
    const auto after = ui.Create<EditBox>(form, [](EditBox& edit) { edit.SetBounds(20, 240, 150, 21); });
    after->set_text("After");

    EXPECT_EQ(WindowOrder(Win32Ui::WindowOf(form)),
              (std::vector<std::string>{"Before", "In the first", "Top", "Bottom", "In the last", "After",
                                        "First frame", "Location", "Last frame"}));
  }
}

}  // namespace
}  // namespace tessaro
