// Message boxes, the input box and the application's error box, answered by
// a watcher thread that finds the box and posts its button clicks.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

#include "common/base/error.h"
#include "common/ui/win32/input_box.h"
#include "common/ui/win32/win32_ui.h"
#include "tests/wine/ui_wait.h"

namespace tessaro {
namespace {

class DialogsWineTest : public ::testing::Test {
 protected:
  Win32Ui ui{"Tessaro"};
  std::unique_ptr<Form> form =
      ui.CreateForm({.caption = "Tessaro", .width = 200, .height = 30, .visible = true});
};

TEST_F(DialogsWineTest, MessageBoxAnswers) {
  struct Case {
    BoxButtons buttons;
    int click;
    BoxAnswer expected;
  };
  const Case cases[] = {
      {BoxButtons::Ok, IDOK, BoxAnswer::Ok},
      {BoxButtons::YesNo, IDYES, BoxAnswer::Yes},
      {BoxButtons::YesNo, IDNO, BoxAnswer::No},
      {BoxButtons::OkCancel, IDCANCEL, BoxAnswer::Cancel},
      {BoxButtons::YesNoCancel, IDCANCEL, BoxAnswer::Cancel},
  };
  for (const Case& c : cases) {
    BoxAnswerer answerer({.title = L"Question box", .buttonId = c.click});
    const BoxAnswer answer =
        ui.dialogs().MessageBox("Delete group \"Games\"?", "Question box", BoxIcon::Question, c.buttons);
    ASSERT_TRUE(answerer.found());
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(answerer.text(), L"Delete group \"Games\"?");
  }
}

TEST_F(DialogsWineTest, MessageBoxBelongsToTheMainForm) {
  HWND owner = nullptr;
  std::thread watcher([&] {
    const HWND box = WaitForWindow(L"#32770", L"Owned box");
    if (!box) return;
    owner = GetWindow(box, GW_OWNER);
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  });
  ui.dialogs().MessageBox("Text", "Owned box", BoxIcon::Information, BoxButtons::Ok);
  watcher.join();
  EXPECT_EQ(owner, Win32Ui::WindowOf(*form));
}

TEST_F(DialogsWineTest, InputBoxGivesTheTextOrNothing) {
  {
    BoxAnswerer answerer({.title = L"Tessaro", .buttonId = IDOK, .text = L"Spiele \x00fc"});
    EXPECT_EQ(ui.dialogs().InputBox("Tessaro", "New group name:", ""),
              std::optional<std::string>("Spiele \xC3\xBC"));
  }
  {
    BoxAnswerer answerer({.title = L"Tessaro", .buttonId = IDOK});
    EXPECT_EQ(ui.dialogs().InputBox("Tessaro", "Rename", "Programs"), std::optional<std::string>("Programs"));
  }
  {
    BoxAnswerer answerer({.title = L"Tessaro", .buttonId = IDCANCEL, .text = L"typed"});
    EXPECT_EQ(ui.dialogs().InputBox("Tessaro", "Rename", "Programs"), std::nullopt);
  }
  {
    BoxAnswerer answerer({.title = L"Tessaro", .key = VK_RETURN, .text = L"Enter"});
    EXPECT_EQ(ui.dialogs().InputBox("Tessaro", "Name", ""), std::optional<std::string>("Enter"));
  }
  {
    BoxAnswerer answerer({.title = L"Tessaro", .key = VK_ESCAPE});
    EXPECT_EQ(ui.dialogs().InputBox("Tessaro", "Name", "x"), std::nullopt);
  }
}

// The message loop runs until the main form closes; an error thrown by a
// command shows the error box and the loop goes on.
TEST_F(DialogsWineTest, RunShowsCommandErrorsAndEndsWhenTheMainFormCloses) {
  auto failing = ui.CreateTimer();
  int ticks = 0;
  failing->set_interval(30);
  failing->set_on_timer([&](Timer& sender) {
    if (++ticks == 1) {
      sender.set_enabled(false);  // the error box runs its own loop meanwhile
      throw TessaroError("Failed to save \"Groups\"");
    }
    PostMessageW(Win32Ui::WindowOf(*form), WM_CLOSE, 0, 0);
  });
  // Once the box is gone the failing timer runs again and closes the form;
  // after 10 s it closes the form anyway, so a failure cannot hang the test.
  auto follow = ui.CreateTimer();
  int followTicks = 0;
  follow->set_interval(100);
  follow->set_on_timer([&](Timer&) {
    const HWND box = FindWindowW(L"#32770", L"Tessaro");
    if (ticks == 1 && !(box && IsWindowVisible(box))) failing->set_enabled(true);
    if (++followTicks == 100) form->Close();
  });
  bool closed = false;
  form->set_on_close([&](Form&) { closed = true; });
  BoxAnswerer answerer({.title = L"Tessaro", .buttonId = IDOK});
  ui.application().Run(*form);
  EXPECT_TRUE(answerer.found());
  EXPECT_TRUE(closed);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(answerer.text(), L"Failed to save \"Groups\"");
  EXPECT_FALSE(IsWindowVisible(Win32Ui::WindowOf(*form)));
}

}  // namespace
}  // namespace tessaro
