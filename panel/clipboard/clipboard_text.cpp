#include "panel/clipboard/clipboard_text.h"

#include <algorithm>

namespace tessaro {
namespace {

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

// One pass over the units: the clipboard can hold megabytes while the buffer
// takes a few thousand characters, so nothing beyond what is taken is read
// except the one unit that tells whether the text was cut.
ClipboardText TakeClipboardText(std::u16string_view text, std::size_t bufferSize) {
  const std::size_t limit = bufferSize > 0 ? bufferSize - 1 : 0;
  ClipboardText taken;
  taken.utf8.reserve(std::min(text.size(), limit) * 3);
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] != u'\0') {
    if (taken.characters == limit) {
      taken.cut = true;
      break;
    }
    const char16_t unit = text[pos++];
    if (IsHighSurrogate(unit) && pos < text.size() && IsLowSurrogate(text[pos])) {
      AppendUtf8(taken.utf8, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[pos++] - 0xDC00));
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(taken.utf8, 0xFFFD);
    } else {
      AppendUtf8(taken.utf8, unit);
    }
    ++taken.characters;
  }
  return taken;
}

}  // namespace tessaro
