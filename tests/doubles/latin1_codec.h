#pragma once
// ANSI codec double for native tests: the code page is Latin-1, where every
// byte is the character of the same number.

#include "common/base/ansi_codec.h"

namespace tessaro {

class Latin1Codec : public AnsiCodec {
 public:
  std::string ToUtf8(std::string_view ansi) const override {
    std::string utf8;
    utf8.reserve(ansi.size());
    for (const char c : ansi) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80) {
        utf8 += c;
      } else {
        utf8 += static_cast<char>(0xC0 | (byte >> 6));
        utf8 += static_cast<char>(0x80 | (byte & 0x3F));
      }
    }
    return utf8;
  }

  std::string FromUtf8(std::string_view utf8) const override { return FromUtf8Counted(utf8).bytes; }

  // Characters above U+00FF (and malformed bytes) become "?" and are counted.
  AnsiText FromUtf8Counted(std::string_view utf8) const override {
    AnsiText ansi;
    for (std::size_t i = 0; i < utf8.size();) {
      const auto lead = static_cast<unsigned char>(utf8[i]);
      if (lead < 0x80) {
        ansi.bytes += utf8[i++];
        continue;
      }
      std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      if (lead < 0xC0 || i + length > utf8.size()) length = 1;
      if (length == 2 && lead < 0xC4) {
        ansi.bytes +=
            static_cast<char>(((lead & 0x03) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
      } else {
        ansi.bytes += '?';
        ++ansi.replaced;
      }
      i += length;
    }
    return ansi;
  }
};

}  // namespace tessaro
