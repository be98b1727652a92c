// TakeClipboardText: what a capture takes of the clipboard's UTF-16 text,
// counted in characters, and its UTF-8.

#include "panel/clipboard/clipboard_text.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(TakeClipboardText, TakesWholeCharactersUpToTheBufferOrTheFirstNul) {
  const struct {
    std::u16string text;
    std::size_t bufferSize;
    std::string utf8;
    std::size_t characters;
    bool cut;
  } cases[] = {
      {u"abc", 4, "abc", 3, false},
      {u"abcd", 4, "abc", 3, true},
      {u"abc", 0, "", 0, true},  // no room even for the closing NUL
      {u"", 0, "", 0, false},
      {u"a", 1, "", 0, true},
      {std::u16string(u"ab\0c", 4), 10, "ab", 2, false},
      {std::u16string(u"ab\0c", 4), 3, "ab", 2, false},  // the NUL ends it right at the limit
      {std::u16string(u"\0ab", 3), 10, "", 0, false},
      // One, two, three and four bytes of UTF-8.
      {u"a\u00E9\u20AC\U0001F600", 10, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 4, false},
      {u"\U0001F600\U0001F600", 2, "\xF0\x9F\x98\x80", 1, true},
      {u"a\U0001F600", 2, "a", 1, true},  // the pair after the limit stays whole, outside
      {u"\U0010FFFF", 2, "\xF4\x8F\xBF\xBF", 1, false},
      // Lone surrogates: one character each, written as U+FFFD.
      {u"\xD83D", 5, "\xEF\xBF\xBD", 1, false},
      {u"\xDE00x", 5, "\xEF\xBF\xBDx", 2, false},
      {u"\xD83D\xD83D\xDE00", 5, "\xEF\xBF\xBD\xF0\x9F\x98\x80", 2, false},
  };
  for (const auto& c : cases) {
    const ClipboardText taken = TakeClipboardText(c.text, c.bufferSize);
    EXPECT_EQ(taken.utf8, c.utf8) << c.utf8 << " buffer " << c.bufferSize;
    EXPECT_EQ(taken.characters, c.characters) << c.utf8 << " buffer " << c.bufferSize;
    EXPECT_EQ(taken.cut, c.cut) << c.utf8 << " buffer " << c.bufferSize;
  }
}

// A text far beyond the buffer gives the buffer's worth of characters.
TEST(TakeClipboardText, AHugeTextGivesOnlyWhatTheBufferTakes) {
  const std::u16string text(4 * 1024 * 1024, u'\u4E16');
  const ClipboardText taken = TakeClipboardText(text, 5000);
  EXPECT_EQ(taken.characters, 4999u);
  EXPECT_EQ(taken.utf8.size(), 4999u * 3);
  EXPECT_TRUE(taken.cut);
}

}  // namespace
}  // namespace tessaro
