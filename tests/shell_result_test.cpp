#include "common/shell/shell_result.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>

namespace tessaro {
namespace {

TEST(ShellResult, FailureCodesHaveTheirFixedTexts) {
  const std::map<std::intptr_t, std::string> failures = {
      {0, "The operating system is out of memory or resources"},
      {2, "The specified file was not found"},
      {3, "The specified path was not found"},
      {5, "Windows 95 only: The operating system denied access to the specified file"},
      {8, "Windows 95 only: There was not enough memory to complete the operation"},
      {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)"},
      {26, "A sharing violation occurred"},
      {27, "The filename association is incomplete or invalid"},
      {28, "The DDE transaction could not be completed because the request timed out"},
      {29, "The DDE transaction failed"},
      {30, "The DDE transaction could not be completed because other DDE transactions were being processed"},
      {31, "There is no application associated with the given filename extension"},
      {32, "Windows 95 only: The specified dynamic-link library was not found"},
  };
  for (std::intptr_t code = -2; code <= 40; ++code) {
    const auto message = ShellResultMessage(code);
    const auto expected = failures.find(code);
    if (expected == failures.end()) {
      EXPECT_FALSE(message) << code;
    } else {
      ASSERT_TRUE(message) << code;
      EXPECT_EQ(*message, expected->second) << code;
    }
  }
}

TEST(ShellResult, LargeResultsAreSuccess) {
  for (std::intptr_t code : std::initializer_list<std::intptr_t>{33, 42, 0x10000, INTPTR_MAX})
    EXPECT_FALSE(ShellResultMessage(code)) << code;
}

}  // namespace
}  // namespace tessaro
