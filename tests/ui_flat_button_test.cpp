#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/error.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

class FlatButtonTest : public ::testing::Test {
 protected:
  std::unique_ptr<FlatButton> MakeButton(int groupIndex, bool allowAllUp) {
    auto button = ui_.CreateFlatButton(*form_);
    button->SetBounds(10, 1, 80, 15);
    button->set_allow_all_up(allowAllUp);
    button->set_group_index(groupIndex);
    return button;
  }

  // A press and a release at (x, y) with one mouse button.
  static void Click(FlatButton& button, MouseButton mouse, int x = 5, int y = 5) {
    button.MouseDown(mouse, 0, 5, 5);
    button.MouseUp(mouse, 0, x, y);
  }

  HeadlessUi ui_;
  std::unique_ptr<Form> form_ = ui_.CreateForm({.caption = "Tessaro", .width = 600, .height = 38});
};

TEST_F(FlatButtonTest, LatchingRules) {
  struct Case {
    const char* name;
    int groupIndex;
    bool allowAllUp;
    bool downBefore;
    MouseButton mouse;
    int releaseX;
    bool downAfter;
  };
  const Case cases[] = {
      {"no group never latches", 0, true, false, MouseButton::Left, 5, false},
      {"up goes down", 1, false, false, MouseButton::Left, 5, true},
      {"down goes up with all-up", 1, true, true, MouseButton::Left, 5, false},
      {"down stays without all-up", 1, false, true, MouseButton::Left, 5, true},
      {"release outside keeps up", 1, true, false, MouseButton::Left, 200, false},
      {"release outside keeps down", 1, true, true, MouseButton::Left, -1, true},
      {"right click does not toggle", 1, true, true, MouseButton::Right, 5, true},
      {"middle click does not toggle", 1, true, false, MouseButton::Middle, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto button = MakeButton(c.groupIndex, c.allowAllUp);
    button->set_down(c.downBefore);
    Click(*button, c.mouse, c.releaseX);
    EXPECT_EQ(button->down(), c.downAfter);
  }
}

TEST_F(FlatButtonTest, MouseUpRunsBeforeTheToggleAndClickAfter) {
  auto button = MakeButton(3, true);
  button->set_down(true);
  std::vector<std::string> events;
  button->set_on_mouse_up([&](Control& sender, MouseButton mouse, ShiftState, int x, int y) {
    EXPECT_EQ(&sender, button.get());
    EXPECT_EQ(mouse, MouseButton::Left);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 4);
    events.push_back(std::string("up, down=") + (button->down() ? "1" : "0"));
  });
  button->set_on_click(
      [&](Control&) { events.push_back(std::string("click, down=") + (button->down() ? "1" : "0")); });
  button->MouseDown(MouseButton::Left, 0, 7, 4);
  EXPECT_TRUE(button->pressed());
  button->MouseUp(MouseButton::Left, 0, 7, 4);
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(events, (std::vector<std::string>{"up, down=1", "click, down=0"}));
}

TEST_F(FlatButtonTest, ReleaseOutsideStillRaisesMouseUpButNoClick) {
  auto button = MakeButton(0, false);
  int ups = 0;
  int clicks = 0;
  button->set_on_mouse_up([&](Control&, MouseButton, ShiftState, int x, int) {
    EXPECT_EQ(x, 300);
    ++ups;
  });
  button->set_on_click([&](Control&) { ++clicks; });
  Click(*button, MouseButton::Left, 300);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(FlatButtonTest, HandlerMayDestroyTheButton) {
  auto button = MakeButton(1, true);
  button->set_on_mouse_up([&](Control&, MouseButton, ShiftState, int, int) { button.reset(); });
  FlatButton* raw = button.get();
  Click(*raw, MouseButton::Left);
  EXPECT_EQ(button, nullptr);
  EXPECT_TRUE(form_->buttons().empty());
}

TEST_F(FlatButtonTest, GoingDownReleasesTheOthersOfTheSameGroupOnly) {
  auto first = MakeButton(1, true);
  auto second = MakeButton(1, true);
  auto other = MakeButton(2, true);
  first->set_down(true);
  other->set_down(true);
  second->set_down(true);
  EXPECT_FALSE(first->down());
  EXPECT_TRUE(second->down());
  EXPECT_TRUE(other->down());
  Click(*first, MouseButton::Left);
  EXPECT_TRUE(first->down());
  EXPECT_FALSE(second->down());
}

TEST_F(FlatButtonTest, GroupIndexZeroForcesUp) {
  auto button = MakeButton(4, false);
  button->set_down(true);
  button->set_group_index(0);
  EXPECT_FALSE(button->down());
  button->set_down(true);
  EXPECT_FALSE(button->down());
}

TEST_F(FlatButtonTest, DisabledButtonIsNotPressed) {
  auto button = MakeButton(1, true);
  button->set_enabled(false);
  Click(*button, MouseButton::Left);
  EXPECT_FALSE(button->down());
}

TEST_F(FlatButtonTest, ButtonsJoinAndLeaveTheirForm) {
  auto first = MakeButton(0, false);
  auto second = MakeButton(0, false);
  EXPECT_EQ(form_->buttons(), (std::vector<FlatButton*>{first.get(), second.get()}));
  first.reset();
  EXPECT_EQ(form_->buttons(), (std::vector<FlatButton*>{second.get()}));
  form_.reset();
  EXPECT_EQ(second->parent(), nullptr);
  second->set_down(true);  // no form left to look at
}

TEST_F(FlatButtonTest, HandlerErrorsGoToTheErrorBox) {
  ui_.guard().set_title("Tessaro");
  auto button = MakeButton(1, true);
  button->set_on_mouse_up(
      [](Control&, MouseButton, ShiftState, int, int) { throw TessaroError("Registry failed"); });
  Click(*button, MouseButton::Left);
  ASSERT_EQ(ui_.dialogs_.boxes.size(), 1u);
  EXPECT_EQ(ui_.dialogs_.boxes[0].text, "Registry failed");
  EXPECT_EQ(ui_.dialogs_.boxes[0].title, "Tessaro");
  EXPECT_EQ(ui_.dialogs_.boxes[0].icon, BoxIcon::Error);
  EXPECT_TRUE(button->down());  // the command stopped; the control goes on
}

}  // namespace
}  // namespace tessaro
