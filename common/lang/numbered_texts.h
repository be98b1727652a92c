#pragma once
// One numbered list of a language pack (captions or messages): entry 0 is
// the count line as read, entries 1 to the highest number are the texts.
// Only the entries present in the pack are stored, so a huge count with
// nothing behind it costs no memory; the missing ones below the count answer
// the form's text for a missing entry.

#include <map>
#include <string>

namespace tessaro {

class NumberedTexts {
 public:
  // Answered for any number beyond the list, and by an empty list.
  static constexpr const char* kFallback = "Error in language pak";

  // The empty list: every lookup answers the fallback text.
  NumberedTexts() = default;

  // A list of the entries 0 to highest (none when highest is negative).
  NumberedTexts(int highest, std::string countLine, std::string missingText);

  // Stores entry number (1 to highest) unless it is already stored: the first
  // line of a name counts. Numbers outside the list are ignored.
  void SetOnce(int number, std::string text);

  // Entry number; the fallback text for a number outside 0 to highest.
  std::string Text(int number) const;

 private:
  int highest_ = -1;
  std::string countLine_;
  std::string missingText_;
  std::map<int, std::string> entries_;
};

}  // namespace tessaro
