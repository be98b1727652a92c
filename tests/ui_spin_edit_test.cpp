#include <gtest/gtest.h>

#include "common/ui/spin_edit.h"
#include "tests/doubles/ui_dialogs.h"

namespace tessaro {
namespace {

struct SpinWorld {
  ScriptedDialogs dialogs;
  CommandGuard guard{dialogs};
  SpinEdit spin{guard};
};

// Text as typed or pasted, read against a range of 5 to 500.
TEST(SpinEdit, ReadsTextAsClampedWholeNumberOrMinimum) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"80", 80},
               {"5", 5},
               {"500", 500},
               {"4", 5},
               {"501", 500},
               {"-7", 5},
               {"", 5},
               {"-", 5},
               {"abc", 5},
               {"12a", 5},
               {" 12", 5},
               {"+60", 60},
               {"+-6", 5},
               {"99999999999999999999", 5},
               {"2147483647", 500}};
  for (const auto& c : cases) {
    SpinWorld w;
    w.spin.set_range(5, 500);
    w.spin.set_text(c.text);
    EXPECT_EQ(w.spin.value(), c.value) << '"' << c.text << '"';
  }
}

TEST(SpinEdit, NoLimitWhenTheRangeIsZeroToZero) {
  SpinWorld w;
  w.spin.set_range(0, 0);
  w.spin.set_value(-40000);
  EXPECT_EQ(w.spin.text(), "-40000");
  w.spin.set_value(5'000'000'000LL);
  EXPECT_EQ(w.spin.text(), "2147483647");
  w.spin.set_text("x");
  EXPECT_EQ(w.spin.value(), 0);
}

TEST(SpinEdit, LosingFocusWritesTheReadValueBack) {
  SpinWorld w;
  w.spin.set_range(1000, 20000);
  for (const auto& [typed, shown] : {std::pair{"50", "1000"}, std::pair{"abc", "1000"},
                                     std::pair{"30000", "20000"}, std::pair{"1500", "1500"}}) {
    w.spin.set_text(typed);
    w.spin.LostFocus();
    EXPECT_EQ(w.spin.text(), shown) << typed;
  }
}

TEST(SpinEdit, StepsByTheIncrementWithinTheRange) {
  SpinWorld w;
  w.spin.set_range(1000, 20000);
  w.spin.set_increment(500);
  w.spin.set_value(1000);
  w.spin.Step(1);
  EXPECT_EQ(w.spin.value(), 1500);
  w.spin.Step(-3);
  EXPECT_EQ(w.spin.value(), 1000);
  w.spin.set_value(19800);
  w.spin.Step(1);
  EXPECT_EQ(w.spin.value(), 20000);
  w.spin.set_text("junk");
  w.spin.Step(1);
  EXPECT_EQ(w.spin.value(), 1500);
}

}  // namespace
}  // namespace tessaro
