#include "panel/clipboard/clipboard_header.h"

#include <algorithm>

#include "common/base/text.h"

namespace tessaro {
namespace {

constexpr const char* kLineEnd = "\r\n";

// The one character repeated count times, at most a field's worth: a stored
// count in the millions (or below 0) gives a 255-character (or empty) run.
std::string Run(const std::string& character, std::int32_t count) {
  const auto times = static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, kHeaderFieldChars));
  std::string run;
  run.reserve(character.size() * times);
  for (std::size_t i = 0; i < times; ++i) run += character;
  return run;
}

}  // namespace

// The first rule line is cut to the field together with its line end, the
// second before it; below 254 characters (the configuration program stops at
// 250) neither cut shows.
std::string BuildClipboardHeader(const PanelSettings& settings) {
  const std::string rule = Run(settings.HeaderChar, settings.NumHeaderChars);
  return CutToChars(rule + kLineEnd, kHeaderFieldChars) +
         CutToChars(settings.HeaderString, kHeaderFieldChars) + kLineEnd + rule + kLineEnd;
}

std::string DividerBlock(const PanelSettings& settings) {
  return std::string(" ") + kLineEnd + kLineEnd + Run(settings.DivideChar, settings.NumHeaderChars) +
         kLineEnd + kLineEnd;
}

// Below 2 the buffer holds only its closing NUL: nothing of the text is taken.
std::size_t CaptureBufferSize(const PanelSettings& settings) {
  return static_cast<std::size_t>(std::max<std::int32_t>(settings.clbMaxSize, 1));
}

}  // namespace tessaro
