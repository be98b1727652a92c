#pragma once
// Conversion between our UTF-8 text and the UTF-16 of the W functions.

#include <string>
#include <string_view>

namespace tessaro {

std::wstring ToWide(std::string_view utf8);
// Replaces wide with utf8 in UTF-16, reusing wide's storage: for callers that
// convert many texts one after another.
void ToWideInto(std::string_view utf8, std::wstring& wide);
std::string FromWide(std::wstring_view wide);

}  // namespace tessaro
