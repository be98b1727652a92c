#pragma once
// The shell's open results that count as failures, with their fixed English
// texts (they are not translated).

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaro {

// The text for a failing result, or nothing when the result counts as success
// (every value above 32 and the codes the shell does not document as errors).
std::optional<std::string_view> ShellResultMessage(std::intptr_t result);

}  // namespace tessaro
