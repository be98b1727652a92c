#include "panel/capture_notice.h"

namespace tessaro {
namespace {

// Message texts of the panel's language pack.
constexpr int kCharactersSaved = 26;
constexpr int kCutAt = 27;
constexpr int kCharacters = 28;
constexpr int kCharactersReplaced = 29;

}  // namespace

// Each fact on a line of its own; the numbers follow labels, so that no
// language needs a plural form.
CaptureNotice CaptureNoticeOf(const TLang& lang, const std::string& file, const CaptureOutcome& outcome) {
  CaptureNotice notice;
  notice.title = file.substr(file.find_last_of("\\/") + 1);
  const std::string characters = std::to_string(outcome.characters);
  notice.text = lang.MessageText(kCharactersSaved) + " " + characters;
  if (outcome.cut) {
    notice.text += "\n" + lang.MessageText(kCutAt) + " " + characters + " " + lang.MessageText(kCharacters);
  }
  if (outcome.replaced > 0) {
    notice.text += "\n" + lang.MessageText(kCharactersReplaced) + " " + std::to_string(outcome.replaced);
  }
  return notice;
}

}  // namespace tessaro
