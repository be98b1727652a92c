#include <gtest/gtest.h>

#include <optional>

#include "common/store/stored_number.h"

namespace tessaro {
namespace {

TEST(StoreNumber, ParsesDecimalAndPrefixedHexOnly) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {"0", 0},
      {"500", 500},
      {"-2147483633", -2147483633},  // the button-face colour as written
      {"+7", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"0x1F4", 500},
      {"0X1f4", 500},
      {"0x8000000F", -2147483633},  // a 32-bit pattern
      {"0xFFFFFFFF", -1},
      {"0x00000000001", 1},
      {"007", 7},
      // not numbers
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"0x", std::nullopt},  // two characters: read as decimal
      {"0x1G", std::nullopt},
      {"0x-5", std::nullopt},
      {"-0x10", std::nullopt},
      {"$1F", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1.5", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"2147483648", std::nullopt},  // beyond 32 bits
      {"-2147483649", std::nullopt},
      {"0x100000000", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseStoredInteger(c.text), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace tessaro
