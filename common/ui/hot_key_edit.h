#pragma once
// The system's hot-key field: the person presses a key combination and the
// field shows it. Its value is the system's own: the virtual key in the low
// byte and the modifier flags below in the high byte; 0 is none. Rules keep
// out combinations the program cannot use: a key pressed with one of the
// invalid combinations of modifiers takes the replacement modifiers instead.

#include <cstdint>

#include "common/ui/control.h"

namespace tessaro {

class HotKeyEdit : public Control {
 public:
  // Modifier flags of the value's high byte.
  static constexpr int kShift = 0x01;
  static constexpr int kControl = 0x02;
  static constexpr int kAlt = 0x04;
  static constexpr int kExtended = 0x08;
  // Combinations of modifiers, for the rules: the key alone, with Shift alone
  // and so on; a set of them is their sum.
  static constexpr int kNoModifier = 0x01;
  static constexpr int kShiftOnly = 0x02;
  static constexpr int kControlOnly = 0x04;
  static constexpr int kAltOnly = 0x08;
  static constexpr int kShiftControl = 0x10;
  static constexpr int kShiftAlt = 0x20;
  static constexpr int kControlAlt = 0x40;
  static constexpr int kShiftControlAlt = 0x80;

  using Control::Control;
  ~HotKeyEdit() override { DestroyPeer(); }

  std::uint16_t value() const { return value_; }
  // A value outside 16 bits is no key combination: it reads as none.
  void set_value(std::int32_t value);

  int invalid_combinations() const { return invalidCombinations_; }
  int replacement_modifiers() const { return replacementModifiers_; }
  void set_rules(int invalidCombinations, int replacementModifiers);

 private:
  std::uint16_t value_ = 0;
  int invalidCombinations_ = 0;
  int replacementModifiers_ = 0;
};

}  // namespace tessaro
