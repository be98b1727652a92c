#include "common/lang/numbered_texts.h"

#include <utility>

namespace tessaro {

NumberedTexts::NumberedTexts(int highest, std::string countLine, std::string missingText)
    : highest_(highest), countLine_(std::move(countLine)), missingText_(std::move(missingText)) {}

void NumberedTexts::SetOnce(int number, std::string text) {
  if (number < 1 || number > highest_) return;
  entries_.try_emplace(number, std::move(text));
}

std::string NumberedTexts::Text(int number) const {
  if (number < 0 || number > highest_) return kFallback;
  if (number == 0) return countLine_;
  const auto entry = entries_.find(number);
  return entry != entries_.end() ? entry->second : missingText_;
}

}  // namespace tessaro
