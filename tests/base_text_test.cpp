#include <gtest/gtest.h>

#include "common/base/text.h"

namespace tessaro {
namespace {

TEST(CutToChars, CountsCharactersNotBytes) {
  struct Case {
    std::string text;
    std::size_t max;
    std::string expected;
  };
  const Case cases[] = {
      {"abcdef", 3, "abc"},
      {"ab", 5, "ab"},
      {"", 3, ""},
      {"\xC3\xA4\xC3\xB6\xC3\xBC", 2, "\xC3\xA4\xC3\xB6"},  // two-byte letters stay whole
      {"a\xE2\x82\xAC"
       "b",
       2, "a\xE2\x82\xAC"},                          // euro sign
      {"\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80"},  // four-byte sequence
      {"\xC3"
       "abc",
       2,
       "\xC3"
       "a"},                    // broken lead byte counts as one
      {"\xE2\x82", 1, "\xE2"},  // truncated sequence
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutToChars(c.text, c.max), c.expected) << c.text;
  }
}

TEST(CutToChars, Cut255KeepsExactly255Characters) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "\xC3\xA9";
  const std::string cut = Cut255(text);
  EXPECT_EQ(CountChars(cut), 255u);
  EXPECT_EQ(cut.size(), 510u);
}

}  // namespace
}  // namespace tessaro
