#pragma once
// The clipboard's Unicode text as a capture takes it: through a buffer of a
// number of characters, up to its first NUL, turned into UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro {

// What a read of the clipboard took.
struct ClipboardText {
  std::string utf8;            // the text taken
  std::size_t characters = 0;  // its characters (code points)
  bool cut = false;            // the buffer stopped it before its end or first NUL
};

// Takes at most bufferSize - 1 characters (code points) of a UTF-16 text,
// stopping at its first NUL; a surrogate pair is never split, and a lone
// surrogate counts as one character and becomes U+FFFD.
ClipboardText TakeClipboardText(std::u16string_view text, std::size_t bufferSize);

}  // namespace tessaro
