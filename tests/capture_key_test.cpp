// The capture key on its own: a hot-key control value split into modifiers
// and key, the key's name, and when it is registered, given back and
// reported, on a pretend keyboard.

#include "panel/components/capture_key.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "tests/doubles/fake_global_hot_key.h"
#include "tests/doubles/ui_dialogs.h"

namespace tessaro {
namespace {

constexpr unsigned kCtrlAlt = kHotKeyControl | kHotKeyAlt;
constexpr HotKeyChord kCtrlAltK{kCtrlAlt, 'K'};
constexpr std::int32_t kCtrlAltKValue = 1611;  // 0x064B

TEST(HotKeyChordOf, SplitsTheLow16BitsOfAControlValue) {
  const struct {
    std::int32_t value;
    std::optional<HotKeyChord> chord;
  } cases[] = {
      {0, std::nullopt},
      {kCtrlAltKValue, kCtrlAltK},
      {0x014B, HotKeyChord{kHotKeyShift, 'K'}},
      {0x024B, HotKeyChord{kHotKeyControl, 'K'}},
      {0x044B, HotKeyChord{kHotKeyAlt, 'K'}},
      {0x0774, HotKeyChord{kHotKeyShift | kHotKeyControl | kHotKeyAlt, 0x74}},
      {0x004B, HotKeyChord{0, 'K'}},
      {0x0A24, HotKeyChord{kHotKeyControl, 0x24, true}},  // the extended flag names the key only
      {0x0600, std::nullopt},                             // modifiers without a key
      {0x0800, std::nullopt},
      {0x104B, HotKeyChord{0, 'K'}},  // a flag bit the control does not use
      {0x7A5B064B, kCtrlAltK},        // bits above the low 16 are ignored
      {0x12340000, std::nullopt},
      {-1, HotKeyChord{kHotKeyShift | kHotKeyControl | kHotKeyAlt, 0xFF, true}},
      {INT32_MIN, std::nullopt},
      {INT32_MIN + kCtrlAltKValue, kCtrlAltK},
  };
  for (const auto& c : cases) EXPECT_EQ(HotKeyChordOf(c.value), c.chord) << c.value;
}

struct CaptureKeyTest : testing::Test {
  CaptureKeyTest() {
    key.AttachPlatform(std::make_unique<FakeGlobalHotKey>(keys, [this] { key.Pressed(); }));
    key.set_on_pressed([this] { ++presses; });
  }

  FakeHotKeySystem keys;
  ScriptedDialogs dialogs;
  CommandGuard guard{dialogs};
  CaptureKey key{guard};
  int presses = 0;
};

TEST_F(CaptureKeyTest, NamesTheChordAsTheHotKeyControlShowsIt) {
  const struct {
    HotKeyChord chord;
    const char* name;
  } cases[] = {
      {kCtrlAltK, "Ctrl+Alt+K"},
      {{kHotKeyShift | kHotKeyControl | kHotKeyAlt, 0x74}, "Ctrl+Shift+Alt+F5"},
      {{kHotKeyShift, '7'}, "Shift+7"},
      {{0, 0x7B}, "F12"},
      {{kHotKeyControl, 0x24, true}, "Ctrl+Home"},
      {{kHotKeyControl, 0x24, false}, "Ctrl+Num 7"},
      {{kCtrlAlt, 0xE8}, "Ctrl+Alt+0xE8"},  // no name on this keyboard: its code
      {{kHotKeyAlt, 0x05}, "Alt+0x05"},
  };
  for (const auto& c : cases) EXPECT_EQ(key.NameOf(c.chord), c.name);
}

// Each step: the stored value, what the keyboard log gains, the report, and
// whether the key is held afterwards.
TEST_F(CaptureKeyTest, RegistersOnlyWhenTheValueNamesAnotherKey) {
  const struct {
    std::int32_t value;
    std::vector<std::string> log;
    bool held;
  } steps[] = {
      {0, {}, false},  // nothing named, nothing held: nothing to do
      {kCtrlAltKValue, {"register C+A+K"}, true},
      {kCtrlAltKValue, {}, true},
      {0x7A5B0000 + kCtrlAltKValue, {}, true},  // the same key under garbage bits
      {0x064A, {"register C+A+J"}, true},       // the platform swaps the keys
      {0x0E24, {"register C+A+36+ext"}, true},  // Home
      {0x0624, {"register C+A+36"}, true},      // the keypad's 7: another key
      {0, {"unregister"}, false},
      {0x0600, {}, false},
  };
  for (const auto& step : steps) {
    keys.log.clear();
    EXPECT_EQ(key.Apply(step.value), std::nullopt) << step.value;
    EXPECT_EQ(keys.log, step.log) << step.value;
    EXPECT_EQ(key.Held(), step.held) << step.value;
    EXPECT_EQ(keys.held.has_value(), step.held) << step.value;
  }
}

// A key another program holds is reported once, when it is named; while it
// stays named it is tried again quietly, and taken once it is free.
TEST_F(CaptureKeyTest, AKeyAnotherProgramHoldsIsReportedWhenNamed) {
  keys.taken = {kCtrlAltK};
  EXPECT_EQ(key.Apply(kCtrlAltKValue), "Ctrl+Alt+K");
  EXPECT_FALSE(key.Held());
  EXPECT_EQ(key.Apply(kCtrlAltKValue), std::nullopt);
  EXPECT_FALSE(key.Held());
  keys.taken.clear();
  EXPECT_EQ(key.Apply(kCtrlAltKValue), std::nullopt);
  EXPECT_TRUE(key.Held());
  EXPECT_EQ(keys.log, (std::vector<std::string>{"register C+A+K", "register C+A+K", "register C+A+K"}));

  // Another key named meanwhile, then the held one named again: new each time.
  keys.taken = {kCtrlAltK};
  keys.log.clear();
  EXPECT_EQ(key.Apply(0x024B), std::nullopt);
  EXPECT_EQ(key.Apply(kCtrlAltKValue), "Ctrl+Alt+K");
  EXPECT_EQ(keys.log, (std::vector<std::string>{"register C+K", "register C+A+K"}));
  EXPECT_EQ(keys.held, std::nullopt);  // the old key went with the failed swap
}

TEST_F(CaptureKeyTest, APressRunsTheHandlerOnlyWhileTheKeyIsHeld) {
  EXPECT_FALSE(keys.Press(kCtrlAltK));
  key.Pressed();  // a press still queued from before
  EXPECT_EQ(presses, 0);
  key.Apply(kCtrlAltKValue);
  EXPECT_FALSE(keys.Press({kHotKeyControl, 'K'}));
  EXPECT_TRUE(keys.Press(kCtrlAltK));
  EXPECT_EQ(presses, 1);
  key.Release();
  EXPECT_EQ(keys.log.back(), "unregister");
  EXPECT_FALSE(keys.Press(kCtrlAltK));
  key.Pressed();
  EXPECT_EQ(presses, 1);
  // After a release the same value is new again.
  keys.taken = {kCtrlAltK};
  EXPECT_EQ(key.Apply(kCtrlAltKValue), "Ctrl+Alt+K");
}

// A press that comes while the last one's menu or box is open is dropped;
// an error of the handler is shown like any command's, and the key goes on.
TEST_F(CaptureKeyTest, OnePressAtATimeAndErrorsGoToTheGuard) {
  key.Apply(kCtrlAltKValue);
  int runs = 0;
  key.set_on_pressed([&] {
    ++runs;
    keys.Press(kCtrlAltK);  // pressed again while this one runs
    if (runs == 1) throw TessaroError("Could not write the note");
  });
  keys.Press(kCtrlAltK);
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "Could not write the note");
  EXPECT_EQ(dialogs.boxes[0].icon, BoxIcon::Error);
  keys.Press(kCtrlAltK);
  EXPECT_EQ(runs, 2);
}

TEST(CaptureKeyLifetime, TheKeyIsGivenBackWhenItsObjectGoes) {
  FakeHotKeySystem keys;
  ScriptedDialogs dialogs;
  CommandGuard guard{dialogs};
  {
    CaptureKey scoped(guard);
    scoped.AttachPlatform(std::make_unique<FakeGlobalHotKey>(keys, [&scoped] { scoped.Pressed(); }));
    scoped.Apply(kCtrlAltKValue);
    EXPECT_EQ(keys.held, kCtrlAltK);
  }
  EXPECT_EQ(keys.held, std::nullopt);
  EXPECT_EQ(keys.log, (std::vector<std::string>{"register C+A+K", "unregister"}));
}

TEST(CaptureKeyWithoutPlatform, HoldsNothingAndReportsNothing) {
  ScriptedDialogs dialogs;
  CommandGuard guard{dialogs};
  CaptureKey key(guard);
  int presses = 0;
  key.set_on_pressed([&] { ++presses; });
  EXPECT_EQ(key.Apply(kCtrlAltKValue), std::nullopt);
  EXPECT_FALSE(key.Held());
  key.Pressed();
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(key.NameOf(kCtrlAltK), "Ctrl+Alt+0x4B");
}

}  // namespace
}  // namespace tessaro
