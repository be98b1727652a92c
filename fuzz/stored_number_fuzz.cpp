// Stored numbers against std::from_chars: a text of the decimal form (an
// optional sign, then digits) reads as from_chars reads it as int32, a text
// of the hexadecimal form ("0x", then hex digits) as from_chars reads its
// digits as uint32, and both refuse the same out-of-range texts; any other
// text is no number.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "common/store/stored_number.h"

namespace {

bool AllDigits(std::string_view text, bool hex) {
  if (text.empty()) return false;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit && !(hex && letter)) return false;
  }
  return true;
}

// from_chars over the whole text; nullopt when it refuses it or stops early.
template <class Number>
std::optional<Number> WholeFromChars(std::string_view text, int base) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// What the text must read as, told by its shape alone.
std::optional<std::int32_t> Reference(std::string_view text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const std::string_view digits = text.substr(2);
    if (!AllDigits(digits, true)) return std::nullopt;
    const auto bits = WholeFromChars<std::uint32_t>(digits, 16);
    if (!bits) return std::nullopt;
    return static_cast<std::int32_t>(*bits);
  }
  std::string_view digits = text;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  if (!AllDigits(digits, false)) return std::nullopt;
  // from_chars takes a '-' but no '+'.
  return WholeFromChars<std::int32_t>(text[0] == '+' ? text.substr(1) : text, 10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> number = tessaro::ParseStoredInteger(text);
  if (number != Reference(text)) std::abort();
  if (number && tessaro::ParseStoredInteger(std::to_string(*number)) != number) std::abort();
  return 0;
}
