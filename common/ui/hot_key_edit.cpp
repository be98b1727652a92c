#include "common/ui/hot_key_edit.h"

namespace tessaro {

void HotKeyEdit::set_value(std::int32_t value) {
  const auto combination = static_cast<std::uint16_t>(value >= 0 && value <= 0xFFFF ? value : 0);
  if (combination == value_) return;
  value_ = combination;
  Changed(ControlChange::Look);
}

void HotKeyEdit::set_rules(int invalidCombinations, int replacementModifiers) {
  if (invalidCombinations == invalidCombinations_ && replacementModifiers == replacementModifiers_) return;
  invalidCombinations_ = invalidCombinations;
  replacementModifiers_ = replacementModifiers;
  Changed(ControlChange::Look);
}

}  // namespace tessaro
