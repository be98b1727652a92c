// The hot-key field: its value is a key combination of 16 bits, and its
// headless window applies the field's rules as the system's control does.

#include <gtest/gtest.h>

#include "common/ui/hot_key_edit.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

TEST(HotKeyEdit, ValuesOutside16BitsReadAsNone) {
  const struct {
    std::int32_t set;
    int read;
  } cases[] = {{1611, 1611}, {0, 0}, {0xFFFF, 0xFFFF}, {0x10000, 0}, {-1, 0}, {-1611, 0}};
  for (const auto& c : cases) {
    HeadlessUi ui;
    auto form = ui.CreateForm({});
    auto edit = ui.Create<HotKeyEdit>(*form);
    edit->set_value(1104);
    edit->set_value(c.set);
    EXPECT_EQ(edit->value(), c.read) << c.set;
  }
}

// Rules refusing the key alone and with Shift only, replaced by Ctrl+Alt;
// the other combinations stay as pressed.
TEST(HotKeyEdit, PressedKeysFollowTheRules) {
  constexpr int kS = HotKeyEdit::kShift;
  constexpr int kC = HotKeyEdit::kControl;
  constexpr int kA = HotKeyEdit::kAlt;
  const struct {
    int modifiers;
    int value;
  } cases[] = {
      {0, (kC | kA) << 8 | 'K'},
      {kS, (kC | kA) << 8 | 'K'},
      {kC, kC << 8 | 'K'},
      {kA, kA << 8 | 'K'},
      {kS | kC, (kS | kC) << 8 | 'K'},
      {kS | kA, (kS | kA) << 8 | 'K'},
      {kC | kA, (kC | kA) << 8 | 'K'},
      {kS | kC | kA, (kS | kC | kA) << 8 | 'K'},
  };
  HeadlessUi ui;
  auto form = ui.CreateForm({});
  auto edit = ui.Create<HotKeyEdit>(*form, [](HotKeyEdit& made) {
    made.set_rules(HotKeyEdit::kNoModifier | HotKeyEdit::kShiftOnly, HotKeyEdit::kControl | HotKeyEdit::kAlt);
  });
  for (const auto& c : cases) {
    HeadlessUi::PeerOf(*edit).Press('K', c.modifiers);
    EXPECT_EQ(edit->value(), c.value) << "modifiers " << c.modifiers;
  }
}

TEST(HotKeyEdit, WithoutRulesEveryKeyIsTakenAndBackspaceClears) {
  HeadlessUi ui;
  auto form = ui.CreateForm({});
  auto edit = ui.Create<HotKeyEdit>(*form);
  HeadlessHotKeyPeer& peer = HeadlessUi::PeerOf(*edit);
  peer.Press('K', 0);
  EXPECT_EQ(edit->value(), 'K');
  peer.Press('K', HotKeyEdit::kShift);
  EXPECT_EQ(edit->value(), HotKeyEdit::kShift << 8 | 'K');
  for (const int clear : {HeadlessHotKeyPeer::kBackspace, HeadlessHotKeyPeer::kDelete}) {
    peer.Press('K', HotKeyEdit::kAlt);
    peer.Press(clear, 0);
    EXPECT_EQ(edit->value(), 0) << clear;
  }
}

}  // namespace
}  // namespace tessaro
