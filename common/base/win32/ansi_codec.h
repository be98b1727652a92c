#pragma once
// The ANSI codec of the running system: its active code page (CP_ACP).

#include "common/base/ansi_codec.h"

namespace tessaro {

class Win32AnsiCodec : public AnsiCodec {
 public:
  std::string ToUtf8(std::string_view ansi) const override;
  std::string FromUtf8(std::string_view utf8) const override;
  AnsiText FromUtf8Counted(std::string_view utf8) const override;
};

}  // namespace tessaro
