#pragma once
// The ANSI codec of the running system: its active code page (CP_ACP).

#include <string>
#include <string_view>

#include "common/base/ansi_codec.h"

namespace tessaro {

// ANSI text in UTF-16; empty when the code page cannot read it.
std::wstring AnsiToWide(std::string_view ansi);

class Win32AnsiCodec : public AnsiCodec {
 public:
  std::string ToUtf8(std::string_view ansi) const override;
  std::string FromUtf8(std::string_view utf8) const override;
  AnsiText FromUtf8Counted(std::string_view utf8) const override;
};

}  // namespace tessaro
