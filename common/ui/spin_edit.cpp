#include "common/ui/spin_edit.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace tessaro {

std::int64_t SpinEdit::Clamp(std::int64_t value) const {
  if (min_ != 0 || max_ != 0) value = std::clamp<std::int64_t>(value, min_, max_);
  // Without limits the value still has to fit the stored 32 bits.
  return std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
}

std::int32_t SpinEdit::value() const {
  const std::string& text = caption();
  const char* first = text.data();
  const char* last = first + text.size();
  // "+5" is a whole number too, "+-5" is not.
  if (first != last && *first == '+' && last - first > 1 && first[1] != '-') ++first;
  std::int32_t parsed = 0;
  const auto [end, error] = std::from_chars(first, last, parsed);
  if (error != std::errc() || end != last) return static_cast<std::int32_t>(Clamp(min_));
  return static_cast<std::int32_t>(Clamp(parsed));
}

void SpinEdit::set_value(std::int64_t value) {
  set_text(std::to_string(Clamp(value)));
}

void SpinEdit::set_range(std::int32_t min, std::int32_t max) {
  min_ = min;
  max_ = max;
}

void SpinEdit::Step(int steps) {
  set_value(static_cast<std::int64_t>(value()) + static_cast<std::int64_t>(steps) * increment_);
}

}  // namespace tessaro
