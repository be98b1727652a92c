// EndOpenBoxes: every box and chooser the dialogs show ends as if closed
// without choosing, nested ones too, whatever window owns them (here none,
// so no owner's close can be what ends them).

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "common/ui/win32/open_boxes.h"
#include "common/ui/win32/win32_dialogs.h"

namespace tessaro {
namespace {

struct ShownBoxes {
  int count = 0;
};

BOOL CALLBACK CountShownBox(HWND window, LPARAM lParam) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window))
    ++reinterpret_cast<ShownBoxes*>(lParam)->count;
  return TRUE;
}

// The top-level boxes this thread shows now.
int ShownBoxCount() {
  ShownBoxes shown;
  EnumThreadWindows(GetCurrentThreadId(), &CountShownBox, reinterpret_cast<LPARAM>(&shown));
  return shown.count;
}

// A thread timer whose ticks run inside the boxes' own message loops: each
// tick hands the number of boxes shown to the test's step.
class BoxTicks {
 public:
  explicit BoxTicks(std::function<void(int shown)> step) : step_(std::move(step)) {
    current_ = this;
    id_ = SetTimer(nullptr, 0, 50, &BoxTicks::Tick);
  }
  ~BoxTicks() {
    KillTimer(nullptr, id_);
    current_ = nullptr;
  }
  BoxTicks(const BoxTicks&) = delete;
  BoxTicks& operator=(const BoxTicks&) = delete;

  // Whether a step ran after 200 ticks (10 s) and closed the boxes itself.
  bool gave_up = false;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    BoxTicks* ticks = current_;
    if (!ticks) return;
    // A stuck box must not hang the test: it is closed the hard way, and
    // the test fails on gave_up.
    if (++ticks->count_ > 200) {
      ticks->gave_up = true;
      ticks->count_ = 0;
      EndDialogs();
      return;
    }
    ticks->step_(ShownBoxCount());
  }
  static BOOL CALLBACK EndDialogOf(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (lstrcmpW(name, L"#32770") == 0) EndDialog(window, IDABORT);
    return TRUE;
  }
  static void EndDialogs() { EnumThreadWindows(GetCurrentThreadId(), &EndDialogOf, 0); }

  static inline BoxTicks* current_ = nullptr;
  std::function<void(int)> step_;
  UINT_PTR id_ = 0;
  int count_ = 0;
};

class BoxEndWineTest : public ::testing::Test {
 protected:
  // Runs show while a timer ends the boxes once one is shown; answers
  // whether the timer had to give up.
  bool EndsOnceShown(const std::function<void()>& show) {
    bool ended = false;
    BoxTicks ticks([&](int shown) {
      if (shown == 0 || ended) return;
      ended = true;
      dialogs.EndOpenBoxes();
    });
    show();
    EXPECT_TRUE(ended);
    return ticks.gave_up;
  }

  Win32Dialogs dialogs{[] { return HWND{}; }};
};

TEST_F(BoxEndWineTest, EachBoxEndsAsClosedWithoutChoosing) {
  const struct {
    BoxButtons buttons;
    BoxAnswer expected;
  } cases[] = {
      {BoxButtons::YesNo, BoxAnswer::No},
      {BoxButtons::YesNoCancel, BoxAnswer::Cancel},
      {BoxButtons::OkCancel, BoxAnswer::Cancel},
      {BoxButtons::Ok, BoxAnswer::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    BoxAnswer answer = BoxAnswer::Yes;
    EXPECT_FALSE(EndsOnceShown([&] {
      answer = dialogs.MessageBox("Delete this clipboard file?", "Tessaro", BoxIcon::Question, c.buttons);
    }));
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(HookHandle::LiveCount(), 0);
  }
}

TEST_F(BoxEndWineTest, TheInputBoxAndEachChooserEndCancelled) {
  const struct {
    const char* name;
    std::function<bool(Win32Dialogs&)> cancelled;
  } cases[] = {
      {"input box", [](Win32Dialogs& d) { return !d.InputBox("Tessaro", "New group name:", "Games"); }},
      {"picture", [](Win32Dialogs& d) { return !d.OpenPicture("Bitmaps (*.bmp)|*.bmp"); }},
      {"files", [](Win32Dialogs& d) { return d.OpenFiles().empty(); }},
      {"colour", [](Win32Dialogs& d) { return !d.ChooseColor(0x123456); }},
      {"font",
       [](Win32Dialogs& d) {
         bool applied = false;
         const bool cancelled = !d.ChooseFont(Font{}, [&](const Font&) { applied = true; });
         return cancelled && !applied;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool cancelled = false;
    EXPECT_FALSE(EndsOnceShown([&] { cancelled = c.cancelled(dialogs); }));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(HookHandle::LiveCount(), 0);
  }
}

// A question asked while another waits (a command run from the tray
// meanwhile): one end reaches both, the inner first.
TEST_F(BoxEndWineTest, NestedBoxesAllEnd) {
  BoxAnswer outer = BoxAnswer::Yes;
  BoxAnswer inner = BoxAnswer::Yes;
  bool innerAsked = false;
  bool ended = false;
  long hooks = -1;
  BoxTicks ticks([&](int shown) {
    if (shown == 1 && !innerAsked) {
      innerAsked = true;
      inner = dialogs.MessageBox("Inner question", "Tessaro", BoxIcon::Question, BoxButtons::YesNoCancel);
    } else if (shown == 2 && !ended) {
      ended = true;
      hooks = HookHandle::LiveCount();
      dialogs.EndOpenBoxes();
    }
  });
  outer = dialogs.MessageBox("Outer question", "Tessaro", BoxIcon::Question, BoxButtons::YesNo);
  EXPECT_FALSE(ticks.gave_up);
  EXPECT_TRUE(ended);
  EXPECT_EQ(inner, BoxAnswer::Cancel);
  EXPECT_EQ(outer, BoxAnswer::No);
  EXPECT_EQ(hooks, 1);  // one hook for both boxes
  EXPECT_EQ(HookHandle::LiveCount(), 0);
}

// With no box open there is nothing to end, and a box shown afterwards
// waits for its answer as before.
TEST_F(BoxEndWineTest, AnEndWithoutBoxesLeavesLaterBoxesAlone) {
  dialogs.EndOpenBoxes();
  BoxAnswer answer = BoxAnswer::Cancel;
  bool clicked = false;
  BoxTicks ticks([&](int shown) {
    if (shown == 0 || clicked) return;
    clicked = true;
    const HWND box = FindWindowW(L"#32770", L"Later");
    PostMessageW(GetDlgItem(box, IDYES), BM_CLICK, 0, 0);
  });
  answer = dialogs.MessageBox("Later question", "Later", BoxIcon::Question, BoxButtons::YesNo);
  EXPECT_FALSE(ticks.gave_up);
  EXPECT_EQ(answer, BoxAnswer::Yes);
}

}  // namespace
}  // namespace tessaro
