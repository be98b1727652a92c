#pragma once
// Small text helpers shared by both programs. Internal text is UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro {

// The first maxChars characters of a UTF-8 text; a cut never splits a
// character (a malformed byte counts as one character).
std::string CutToChars(std::string_view text, std::size_t maxChars);

// Names, paths, hints and file names are held in 255-character fields.
inline std::string Cut255(std::string_view text) {
  return CutToChars(text, 255);
}

// Number of characters in a UTF-8 text, counted as CutToChars counts them.
std::size_t CountChars(std::string_view text);

// ASCII letters compared without regard to case; other bytes must be equal.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tessaro
