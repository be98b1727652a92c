// The system's ANSI codec counting what the code page cannot hold: each
// character once, whether it becomes "?" or a best-fit look-alike, with the
// very bytes the plain conversion gives.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/base/win32/ansi_codec.h"

namespace tessaro {
namespace {

TEST(AnsiCountWineTest, CountsEachCharacterTheCodePageCannotHold) {
  ASSERT_EQ(GetACP(), 1252u) << "the counts below are those of the Western code page";
  const Win32AnsiCodec codec;
  const struct {
    std::string utf8;
    std::size_t replaced;
  } cases[] = {
      {"plain ASCII", 0},
      {"caf\xC3\xA9 \xE2\x82\xAC 5", 0},          // both held by 1252, the euro sign at 0x80
      {"\xC4\x81", 1},                            // a with macron: a best-fit "a"
      {"\xD0\x9F\xD1\x80\xD0\xB8", 3},            // Cyrillic
      {"x\xF0\x9F\x98\x80y\xF0\x9F\x98\x80", 2},  // a surrogate pair is one character
      {"\xE4\xB8\x96 \xC3\xBC \xE7\x95\x8C", 2},  // CJK around a held letter
      {"", 0},
  };
  for (const auto& c : cases) {
    const AnsiText text = codec.FromUtf8Counted(c.utf8);
    EXPECT_EQ(text.bytes, codec.FromUtf8(c.utf8)) << c.utf8;
    EXPECT_EQ(text.replaced, c.replaced) << c.utf8;
  }
}

}  // namespace
}  // namespace tessaro
