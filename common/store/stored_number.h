#pragma once
// How the store reads a number from its text form.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaro {

// A text longer than two characters that starts with "0x" or "0X" is
// hexadecimal (digits after the prefix, leading zeros allowed, whose value
// fits 32 bits, taken as the 32-bit pattern, so 0x8000000F is the colour
// -2147483633); anything else is signed decimal with an optional "+" or "-"
// that must fit 32 bits. Anything else, the empty text, blanks and numbers too
// large for 32 bits included, is not a number.
std::optional<std::int32_t> ParseStoredInteger(std::string_view text);

}  // namespace tessaro
