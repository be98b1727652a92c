#pragma once
// What the person is told after a capture that wrote a note file: a short
// title and text, in the words of the language pack.

#include <string>

#include "common/lang/lang.h"
#include "panel/clipboard/clipboard_capture.h"

namespace tessaro {

struct CaptureNotice {
  std::string title;  // the file's name without its folder
  std::string text;   // the characters saved; where the text was cut; what the file could not hold
};

CaptureNotice CaptureNoticeOf(const TLang& lang, const std::string& file, const CaptureOutcome& outcome);

}  // namespace tessaro
