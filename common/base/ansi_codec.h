#pragma once
// Conversion between the system's 8-bit ANSI code page and our UTF-8 text,
// for the file formats that are stored as ANSI text (language packs, the
// clipboard note files). The Win32 backend uses the active code page; tests
// use a Latin-1 double.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro {

// ANSI bytes together with how many characters did not survive the way there.
struct AnsiText {
  std::string bytes;
  std::size_t replaced = 0;  // characters (code points) written as a best-fit or "?" substitute
};

class AnsiCodec {
 public:
  virtual ~AnsiCodec() = default;

  // ANSI bytes to UTF-8; bytes the code page cannot map become the
  // replacement character, so any input gives valid UTF-8.
  virtual std::string ToUtf8(std::string_view ansi) const = 0;

  // UTF-8 to ANSI bytes; characters the code page lacks become "?".
  virtual std::string FromUtf8(std::string_view utf8) const = 0;

  // The bytes FromUtf8 gives, and the number of characters of the text the
  // code page cannot hold.
  virtual AnsiText FromUtf8Counted(std::string_view utf8) const = 0;
};

}  // namespace tessaro
