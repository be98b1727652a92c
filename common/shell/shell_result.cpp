#include "common/shell/shell_result.h"

#include <array>
#include <utility>

namespace tessaro {

std::optional<std::string_view> ShellResultMessage(std::intptr_t result) {
  static constexpr std::array<std::pair<std::intptr_t, std::string_view>, 13> kFailures{{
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
  }};
  for (const auto& [code, text] : kFailures) {
    if (code == result) return text;
  }
  return std::nullopt;
}

}  // namespace tessaro
