#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "common/lang/lang.h"
#include "tests/doubles/fake_lang_source.h"
#include "tests/doubles/latin1_codec.h"

namespace tessaro {
namespace {

void SetUpForPack(TLang& lang, const std::string& dir, const char* file, const char* program) {
  lang.SetAsIniFile(false);
  lang.SetProgramDir(dir);
  lang.SetDefaultLangFile(file);
  lang.SetProgramName(program);
}

// The delivered packs load for their own program and have a text for every
// number up to their counts; a program's packs have the same counts.
TEST(LangDeliveredPacks, LoadCompletely) {
  const std::string langDir = TESSARO_SOURCE_DIR "/lang/";
  struct Case {
    const char* file;
    const char* program;
    const char* otherProgram;
    const char* language;
    bool ascii;
  };
  const Case cases[] = {
      {"ts_eng.lng", "Tessaro", "Tessaro Configuration", "English", true},
      {"cf_eng.lng", "Tessaro Configuration", "Tessaro", "English", true},
      {"ts_deu.lng", "Tessaro", "Tessaro Configuration", "Deutsch", false},
      {"cf_deu.lng", "Tessaro Configuration", "Tessaro", "Deutsch", false},
  };
  std::map<std::string, std::pair<int, int>> countsOfProgram;
  for (const auto& c : cases) {
    FakeLangSource registry;
    Latin1Codec codec;
    TLang lang(registry, codec);
    SetUpForPack(lang, langDir, c.file, c.program);
    ASSERT_EQ(lang.LoadLanguage(), TLang::kLoaded) << c.file;
    EXPECT_EQ(lang.DefaultLangName(), c.language);

    const int captions = std::stoi(lang.CaptionText(0));
    const int messages = std::stoi(lang.MessageText(0));
    EXPECT_GT(captions, 0);
    EXPECT_GT(messages, 0);
    const auto first = countsOfProgram.try_emplace(c.program, captions, messages).first;
    EXPECT_EQ(first->second, std::make_pair(captions, messages)) << c.file;
    for (int n = 1; n <= captions; ++n) {
      EXPECT_NE(lang.CaptionText(n), "") << c.file << " I" << n;
      EXPECT_NE(lang.CaptionText(n), "Error in language pak") << c.file << " I" << n;
    }
    for (int n = 1; n <= messages; ++n) {
      EXPECT_NE(lang.MessageText(n), "") << c.file << " M" << n;
      EXPECT_NE(lang.MessageText(n), "Error in language pak") << c.file << " M" << n;
    }

    // The English packs are plain ASCII, which reads the same in every ANSI
    // code page; the German ones are Windows-1252.
    if (c.ascii) {
      std::ifstream in(langDir + c.file, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (const char byte : bytes) ASSERT_EQ(static_cast<unsigned char>(byte) & 0x80, 0) << c.file;
    }

    TLang other(registry, codec);
    SetUpForPack(other, langDir, c.file, c.otherProgram);
    EXPECT_EQ(other.LoadLanguage(), TLang::kNoUsablePack) << c.file;
  }
}

}  // namespace
}  // namespace tessaro
