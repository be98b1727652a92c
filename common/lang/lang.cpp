#include "common/lang/lang.h"

#include <charconv>
#include <utility>

#include "common/base/text.h"
#include "common/lang/pack_file.h"

namespace tessaro {
namespace {

// A pack text is cut to 255 characters; no code page needs more than four
// bytes for one character, so only this much of a raw value is converted.
constexpr std::size_t kRawTextBytes = 255 * 4;

// What the INI form answers for a missing entry below the count, and for a
// missing count.
constexpr const char* kIniMissingEntry = " ";
constexpr const char* kIniMissingCount = "0";

// A whole number: an optional sign and decimal digits, within int.
std::optional<int> WholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The number n of an entry named letter + n (either case, n in plain decimal
// as the lookup would spell it); nothing for any other name.
std::optional<int> EntryNumber(std::string_view name, char letter) {
  if (name.size() < 2 || (name[0] != letter && name[0] != letter - 'A' + 'a')) return std::nullopt;
  const std::string_view digits = name.substr(1);
  if (digits[0] < '0' || digits[0] > '9' || (digits[0] == '0' && digits.size() > 1)) return std::nullopt;
  return WholeNumber(digits);
}

bool HasFolderPart(std::string_view fileName) {
  return fileName.find_first_of("\\/:") != std::string_view::npos;
}

}  // namespace

TLang::TLang(const LangSource& source, const AnsiCodec& codec) : source_(source), codec_(codec) {}

std::string TLang::PackText(std::string_view raw) const {
  return Cut255(codec_.ToUtf8(raw.substr(0, kRawTextBytes)));
}

// The pack file named for the chosen language, if the registry names one.
// The language name itself only serves to find that value: the name that
// counts is the one the pack declares.
std::optional<std::string> TLang::ReadLanguageChoice() const {
  const auto key = source_.OpenKeyReadOnly(rootKey_, iniKey_);
  if (!key) return std::nullopt;
  const auto language = key->ReadString("");
  if (!language) return std::nullopt;
  return key->ReadString(Cut255(*language));
}

std::optional<std::string> TLang::ReadLanguageName(const PackFile& pack) const {
  const auto program = pack.Value("Program");
  if (!program || programName_.empty() || PackText(*program) != programName_) return std::nullopt;
  const auto language = pack.Value("Language");
  if (!language) return std::nullopt;
  std::string name = PackText(*language);
  if (name.empty()) return std::nullopt;
  return name;
}

bool TLang::ReadListForm(const PackFile& pack, NumberedTexts& captions, NumberedTexts& messages) const {
  const auto messageCount = pack.Value("M0");
  const auto captionCount = pack.Value("I0");
  if (!messageCount || !captionCount) return false;
  const std::string messageLine = PackText(*messageCount);
  const std::string captionLine = PackText(*captionCount);
  const auto highestMessage = WholeNumber(messageLine);
  const auto highestCaption = WholeNumber(captionLine);
  if (!highestMessage || !highestCaption) return false;

  messages = NumberedTexts(*highestMessage, messageLine, "");
  captions = NumberedTexts(*highestCaption, captionLine, "");
  pack.ForEachEntry([&](std::string_view name, std::string_view value) {
    if (const auto number = EntryNumber(name, 'M'); number && *number <= *highestMessage) {
      messages.SetOnce(*number, PackText(value));
    } else if (const auto number = EntryNumber(name, 'I'); number && *number <= *highestCaption) {
      captions.SetOnce(*number, PackText(value));
    }
    return true;
  });
  return true;
}

bool TLang::ReadIniForm(const PackFile& pack, NumberedTexts& captions, NumberedTexts& messages) const {
  const auto readSection = [&](const std::string& section, char letter, NumberedTexts& list) {
    const std::string countLine =
        PackText(pack.IniValue(section, std::string(1, letter) + "0").value_or(kIniMissingCount));
    const auto highest = WholeNumber(countLine);
    if (!highest) return false;
    list = NumberedTexts(*highest, countLine, kIniMissingEntry);
    pack.ForEachIniEntry(section, [&](std::string_view name, std::string_view value) {
      if (const auto number = EntryNumber(name, letter); number && *number <= *highest) {
        list.SetOnce(*number, PackText(value));
      }
      return true;
    });
    return true;
  };
  return readSection(section1_, 'I', captions) && readSection(section2_, 'M', messages);
}

int TLang::LoadLanguage() {
  std::string candidate = ReadLanguageChoice().value_or(defaultLangFile_);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::string fileName = HasFolderPart(candidate) ? candidate : programDir_ + candidate;
    if (auto bytes = source_.ReadPackFile(fileName, PackFile::kMaxBytes)) {
      const PackFile pack(std::move(*bytes));
      if (auto language = ReadLanguageName(pack)) {
        NumberedTexts captions;
        NumberedTexts messages;
        const bool read =
            asIniFile_ ? ReadIniForm(pack, captions, messages) : ReadListForm(pack, captions, messages);
        if (read) {
          defaultLangFile_ = fileName;
          defaultLangName_ = std::move(*language);
          captions_ = std::move(captions);
          messages_ = std::move(messages);
          return kLoaded;
        }
      }
    }
    // The second attempt is the default pack; when that just failed, it
    // would fail again.
    if (candidate == defaultLangFile_) break;
    candidate = defaultLangFile_;
  }
  return kNoUsablePack;
}

}  // namespace tessaro
