#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/base/error.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

class RecordingPeer : public ControlPeer {
 public:
  explicit RecordingPeer(std::vector<ControlChange>& changes) : changes_(changes) {}
  void Changed(ControlChange change) override { changes_.push_back(change); }

 private:
  std::vector<ControlChange>& changes_;
};

TEST(ControlTest, PeerHearsOnlyRealChanges) {
  ScriptedDialogs dialogs;
  CommandGuard guard(dialogs);
  Control control(guard);
  std::vector<ControlChange> changes;
  control.AttachPeer(std::make_unique<RecordingPeer>(changes));
  control.SetBounds(1, 2, 3, 4);
  control.SetBounds(1, 2, 3, 4);
  control.set_caption("A");
  control.set_caption("A");
  control.set_hint("h");
  control.set_show_hint(true);
  control.set_visible(false);
  control.set_enabled(false);
  Font bold;
  bold.bold = true;
  control.set_font(bold);
  control.set_font(bold);
  control.set_tag(7);
  EXPECT_EQ(changes,
            (std::vector<ControlChange>{ControlChange::Bounds, ControlChange::Caption, ControlChange::Hint,
                                        ControlChange::Hint, ControlChange::Visible, ControlChange::Enabled,
                                        ControlChange::Font}));
  EXPECT_EQ(control.tag(), 7);
}

TEST(ControlTest, NegativeSizesBecomeZero) {
  ScriptedDialogs dialogs;
  CommandGuard guard(dialogs);
  Control control(guard);
  control.SetBounds(-5, -6, -1, -100);
  EXPECT_EQ(control.left(), -5);
  EXPECT_EQ(control.top(), -6);
  EXPECT_EQ(control.width(), 0);
  EXPECT_EQ(control.height(), 0);
}

TEST(CommandGuardTest, ShowsOurErrorsAndLetsOthersThrough) {
  ScriptedDialogs dialogs;
  CommandGuard guard(dialogs);
  guard.set_title("Tessaro");
  bool after = false;
  guard.Run([&] {
    throw TessaroError("Failed to write \"x\"");
    after = true;
  });
  EXPECT_FALSE(after);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "Failed to write \"x\"");
  EXPECT_EQ(dialogs.boxes[0].buttons, BoxButtons::Ok);
  EXPECT_THROW(guard.Run([] { throw std::logic_error("bug"); }), std::logic_error);
  EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST(FormTest, CloseRunsTheHandlerOnceAndHides) {
  HeadlessUi ui;
  auto form = ui.CreateForm({.caption = "Tessaro", .visible = true});
  int closes = 0;
  form->set_on_close([&](Form& sender) {
    EXPECT_TRUE(sender.visible());
    ++closes;
  });
  form->Close();
  form->Close();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(form->closed());
  EXPECT_FALSE(form->visible());
  EXPECT_EQ(HeadlessUi::PeerOf(*form).close_calls, 1);
}

TEST(FormTest, NestedUpdatesHoldDrawingBackOnceUntilTheLastEnds) {
  HeadlessUi ui;
  auto form = ui.CreateForm({.caption = "Tessaro", .visible = true});
  const std::vector<bool>& redraws = HeadlessUi::PeerOf(*form).redraw_calls;
  form->EndUpdate();  // unmatched: nothing
  {
    const FormUpdate outer(*form);
    { const FormUpdate inner(*form); }
    EXPECT_EQ(redraws, (std::vector<bool>{false}));
  }
  EXPECT_EQ(redraws, (std::vector<bool>{false, true}));
}

TEST(FormTest, RepaintErasesWithTheColourThenPaints) {
  HeadlessUi ui;
  auto form = ui.CreateForm({.caption = "", .width = 40, .height = 10, .color = 0x123456});
  form->set_on_paint([](Form& sender, Canvas& canvas) {
    canvas.Frame3D({0, 0, sender.width(), sender.height()}, kColorBtnHighlight, kColorBtnShadow);
  });
  form->Repaint();
  HeadlessFormPeer& peer = HeadlessUi::PeerOf(*form);
  EXPECT_EQ(peer.repaints, 1);
  ASSERT_EQ(peer.surface.ops.size(), 2u);
  EXPECT_EQ(peer.surface.ops[0].kind, CanvasOp::Kind::FillRect);
  EXPECT_EQ(peer.surface.PixelAt(5, 5), 0x123456u);
  EXPECT_EQ(peer.surface.PixelAt(0, 5), kColorBtnHighlight);
  EXPECT_EQ(peer.surface.PixelAt(39, 9), kColorBtnShadow);
}

TEST(FormTest, MouseEventsReachTheirHandlers) {
  HeadlessUi ui;
  auto form = ui.CreateForm({});
  std::vector<int> seen;
  form->set_on_mouse_move([&](Form&, ShiftState shift, int x, int y) {
    seen.insert(seen.end(), {1, int(shift), x, y});
  });
  form->set_on_mouse_up([&](Control&, MouseButton button, ShiftState, int x, int y) {
    seen.insert(seen.end(), {2, int(button), x, y});
  });
  form->RaiseMouseMove(kShiftKey, 3, 4);
  form->RaiseMouseUp(MouseButton::Right, 0, 5, 6);
  EXPECT_EQ(seen, (std::vector<int>{1, int(kShiftKey), 3, 4, 2, int(MouseButton::Right), 5, 6}));
}

}  // namespace
}  // namespace tessaro
