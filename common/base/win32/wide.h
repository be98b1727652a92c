#pragma once
// Conversion between our UTF-8 text and the UTF-16 of the W functions.

#include <string>
#include <string_view>

namespace tessaro {

std::wstring ToWide(std::string_view utf8);
std::string FromWide(std::wstring_view wide);

}  // namespace tessaro
