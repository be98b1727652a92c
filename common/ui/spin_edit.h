#pragma once
// A number field with up and down arrows. Its value is read from the text:
// text that is not a whole number reads as the minimum, and a value outside
// [min_value, max_value] is clamped to it, unless both are 0 (no limit).
// Setting a value clamps it the same way; losing the focus writes the read
// value back into the text.

#include <cstdint>

#include "common/ui/edit_box.h"

namespace tessaro {

class SpinEdit : public EditBox {
 public:
  using EditBox::EditBox;

  std::int32_t value() const;
  void set_value(std::int64_t value);
  std::int32_t min_value() const { return min_; }
  std::int32_t max_value() const { return max_; }
  void set_range(std::int32_t min, std::int32_t max);
  std::int32_t increment() const { return increment_; }
  void set_increment(std::int32_t increment) { increment_ = increment; }

  // The arrows: steps up (positive) or down by the increment.
  void Step(int steps);
  void LostFocus() override { set_value(value()); }

 private:
  std::int64_t Clamp(std::int64_t value) const;

  std::int32_t min_ = 0;
  std::int32_t max_ = 100;
  std::int32_t increment_ = 1;
};

}  // namespace tessaro
