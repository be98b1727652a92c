#include "common/base/win32/wide.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(Wide, RoundTripsEveryScript) {
  const std::string texts[] = {"", "plain", "C:\\Users\\J\xC3\xBCrgen\\Desktop", "\xE6\x97\xA5\xE6\x9C\xAC",
                               "\xF0\x9F\x98\x80 smile"};
  for (const auto& text : texts) {
    EXPECT_EQ(FromWide(ToWide(text)), text);
  }
  EXPECT_EQ(ToWide("J\xC3\xBCrgen"), std::wstring(L"J\u00FCrgen"));
  EXPECT_EQ(ToWide("\xF0\x9F\x98\x80").size(), 2u);  // a surrogate pair
}

}  // namespace
}  // namespace tessaro
