#include "common/lang/lang.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "tests/doubles/fake_lang_source.h"
#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/latin1_codec.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = TESSARO_SOURCE_DIR "/tests/fixtures/lang/";
const std::string kChoiceKey = "Software\\Orvenset\\Tessaro\\Languages";
const std::string kFallback = "Error in language pak";

class LangTest : public ::testing::Test {
 protected:
  LangTest() { SetUpLikeAProgram(lang); }

  // The fixture packs' program, its folder and its registry key.
  static void SetUpLikeAProgram(TLang& component) {
    component.SetRootKey(THKEY::lgHKCU);
    component.SetIniKey(kChoiceKey);
    component.SetProgramDir(kFixtures);
    component.SetDefaultLangFile("default.lng");
    component.SetAsIniFile(false);
    component.SetProgramName("Lang Test");
  }

  // Makes the registry choose a language and its pack file.
  void Choose(const std::string& language, const std::string& file) {
    registry.Set(THKEY::lgHKCU, kChoiceKey, "", language);
    registry.Set(THKEY::lgHKCU, kChoiceKey, language, file);
  }

  // Loads a pack written into a folder of its own as the default pack.
  int LoadPack(const FolderTempTree& dir, const std::string& bytes) {
    dir.Write("pack.lng", bytes);
    lang.SetProgramDir(dir.Dir());
    lang.SetDefaultLangFile("pack.lng");
    return lang.LoadLanguage();
  }

  FakeLangSource registry;
  Latin1Codec codec;
  TLang lang{registry, codec};
};

const std::string kHeader = "Program=Lang Test\r\nLanguage=Test\r\n";

TEST(LangProperties, NewComponentValuesAndCuts) {
  FakeLangSource registry;
  Latin1Codec codec;
  TLang lang(registry, codec);
  EXPECT_EQ(lang.RootKey(), THKEY::lgHKLM);
  EXPECT_TRUE(lang.AsIniFile());
  EXPECT_EQ(lang.DefaultLangName(), "English");
  EXPECT_EQ(lang.Section1(), "Interface");
  EXPECT_EQ(lang.Section2(), "Messages");
  EXPECT_EQ(lang.CaptionText(0), kFallback);
  EXPECT_EQ(lang.MessageText(1), kFallback);

  const std::string longText(300, 'k');
  lang.SetProgramName(longText);
  lang.SetIniKey(longText);
  lang.SetDefaultLangFile(longText);
  EXPECT_EQ(lang.ProgramName().size(), 255u);
  EXPECT_EQ(lang.IniKey().size(), 255u);
  EXPECT_EQ(lang.DefaultLangFile().size(), 300u);  // a long string, not a short one
}

TEST_F(LangTest, ListFormEntries) {
  ASSERT_EQ(lang.LoadLanguage(), TLang::kLoaded);
  EXPECT_EQ(lang.DefaultLangFile(), kFixtures + "default.lng");
  EXPECT_EQ(lang.DefaultLangName(), "Testish");
  const std::pair<int, std::string> captions[] = {
      {0, "4"},      {1, "First caption"}, {2, "Second"},
      {3, ""},  // written with blanks around "=": its name is "I3 "
      {4, "Fourth"}, {5, kFallback},       {-1, kFallback},
  };
  for (const auto& [number, text] : captions) EXPECT_EQ(lang.CaptionText(number), text) << number;
  const std::pair<int, std::string> messages[] = {
      {0, "3"}, {1, "One"}, {2, ""}, {3, "Three=with equals"}, {4, kFallback},
  };
  for (const auto& [number, text] : messages) EXPECT_EQ(lang.MessageText(number), text) << number;
}

TEST_F(LangTest, NegativeCountGivesAnEmptyList) {
  lang.SetDefaultLangFile("no_captions.lng");
  ASSERT_EQ(lang.LoadLanguage(), TLang::kLoaded);
  EXPECT_EQ(lang.CaptionText(0), kFallback);
  EXPECT_EQ(lang.CaptionText(1), kFallback);
  EXPECT_EQ(lang.MessageText(1), "Message");
}

TEST_F(LangTest, RegistryChoice) {
  FolderTempTree elsewhere;
  const std::string fullName =
      elsewhere.Write("full.lng", "Program=Lang Test\nLanguage=Full\nI0=1\nI1=Full path\nM0=0\n");
  struct Case {
    const char* what;
    std::string language;  // empty: no key at all
    std::string file;
    std::string loadedFile;
    std::string loadedName;
  };
  const Case cases[] = {
      {"no choice", "", "", kFixtures + "default.lng", "Testish"},
      {"relative name", "Deutsch", "deutsch.lng", kFixtures + "deutsch.lng", "Deutsch"},
      {"full name", "Full", fullName, fullName, "Full"},
      {"missing file", "Deutsch", "missing.lng", kFixtures + "default.lng", "Testish"},
      {"pack of another program", "Lower", "wrong_case.lng", kFixtures + "default.lng", "Testish"},
      {"folder instead of file", "Deutsch", kFixtures, kFixtures + "default.lng", "Testish"},
  };
  for (const auto& c : cases) {
    FakeLangSource choice;
    if (!c.language.empty()) {
      choice.Set(THKEY::lgHKCU, kChoiceKey, "", c.language);
      choice.Set(THKEY::lgHKCU, kChoiceKey, c.language, c.file);
    }
    TLang chosen(choice, codec);
    SetUpLikeAProgram(chosen);
    EXPECT_EQ(chosen.LoadLanguage(), TLang::kLoaded) << c.what;
    EXPECT_EQ(chosen.DefaultLangFile(), c.loadedFile) << c.what;
    EXPECT_EQ(chosen.DefaultLangName(), c.loadedName) << c.what;
    ASSERT_EQ(choice.Opened().size(), 1u) << c.what;
    EXPECT_EQ(choice.Opened()[0], std::make_pair(THKEY::lgHKCU, kChoiceKey)) << c.what;
  }
}

TEST_F(LangTest, ChoiceNeedsTheValueNamedAfterTheLanguage) {
  registry.Set(THKEY::lgHKCU, kChoiceKey, "", "Deutsch");
  registry.Set(THKEY::lgHKCU, kChoiceKey, "English", "deutsch.lng");
  ASSERT_EQ(lang.LoadLanguage(), TLang::kLoaded);
  EXPECT_EQ(lang.DefaultLangName(), "Testish");
}

TEST_F(LangTest, ChosenPackTextsAreConvertedFromAnsi) {
  Choose("Deutsch", "deutsch.lng");
  ASSERT_EQ(lang.LoadLanguage(), TLang::kLoaded);
  EXPECT_EQ(lang.CaptionText(1),
            "Schlie\xC3\x9F"
            "en");
}

TEST_F(LangTest, RelativeChoiceIsNotTakenFromTheWorkingFolder) {
  FolderTempTree working;
  working.Write("deutsch.lng", "Program=Lang Test\nLanguage=Wrong folder\nI0=0\nM0=0\n");
  const fs::path previous = fs::current_path();
  fs::current_path(working.Dir());
  Choose("Deutsch", "deutsch.lng");
  const int result = lang.LoadLanguage();
  fs::current_path(previous);
  ASSERT_EQ(result, TLang::kLoaded);
  EXPECT_EQ(lang.DefaultLangName(), "Deutsch");
}

TEST_F(LangTest, NoUsablePackLeavesEverythingAsItWas) {
  const char* defaults[] = {"missing.lng", "wrong_case.lng"};
  for (const char* file : defaults) {
    lang.SetDefaultLangFile(file);
    Choose("Lower", "wrong_case.lng");
    EXPECT_EQ(lang.LoadLanguage(), TLang::kNoUsablePack) << file;
    EXPECT_EQ(lang.DefaultLangFile(), file);
    EXPECT_EQ(lang.DefaultLangName(), "English");
    EXPECT_EQ(lang.CaptionText(0), kFallback);
  }
}

TEST_F(LangTest, PackWithoutProgramOrLanguageIsRefused) {
  const std::string packs[] = {
      "Language=Test\nI0=0\nM0=0\n",
      "Program=Lang Test\nI0=0\nM0=0\n",
      "Program=Lang Test\nLanguage=\nI0=0\nM0=0\n",
      "Program=Lang Test \nLanguage=Test\nI0=0\nM0=0\n",
      "Program =Lang Test\nLanguage=Test\nI0=0\nM0=0\n",
  };
  for (const auto& pack : packs) {
    FolderTempTree dir;
    EXPECT_EQ(LoadPack(dir, pack), TLang::kNoUsablePack) << pack;
  }
}

TEST_F(LangTest, CountThatIsNotAWholeNumberMakesThePackUnusable) {
  const std::string counts[] = {"M0=0\n",        "I0=\nM0=0\n",   "I0=abc\nM0=0\n",
                                "I0=3x\nM0=0\n", "I0= 3\nM0=0\n", "I0=1.5\nM0=0\n",
                                "I0=0\n",        "I0=0\nM0=-\n",  "I0=99999999999\nM0=0\n"};
  for (const auto& count : counts) {
    FolderTempTree dir;
    EXPECT_EQ(LoadPack(dir, kHeader + count + "I1=x\nM1=y\n"), TLang::kNoUsablePack) << count;
    EXPECT_EQ(lang.CaptionText(1), kFallback) << count;
    EXPECT_EQ(lang.MessageText(1), kFallback) << count;
  }
  FolderTempTree dir;
  EXPECT_EQ(LoadPack(dir, kHeader + "i0=+1\nm0=-0\nI1=x\n"), TLang::kLoaded);
  EXPECT_EQ(lang.CaptionText(1), "x");
  EXPECT_EQ(lang.MessageText(0), "-0");
}

TEST_F(LangTest, HugeCountWithFewEntries) {
  FolderTempTree dir;
  ASSERT_EQ(LoadPack(dir, kHeader + "I0=99999999\nI1=first\nI99999999=last\nI0099=padded\nM0=2147483647\n"),
            TLang::kLoaded);
  const std::pair<int, std::string> captions[] = {
      {1, "first"}, {2, ""}, {99, ""}, {99999998, ""}, {99999999, "last"}, {100000000, kFallback},
  };
  for (const auto& [number, text] : captions) EXPECT_EQ(lang.CaptionText(number), text) << number;
  EXPECT_EQ(lang.MessageText(2147483647), "");
}

TEST_F(LangTest, BadFilesNeverBreakTheLoad) {
  std::string garbage;
  unsigned state = 12345;
  for (int i = 0; i < 65536; ++i) {
    state = state * 1103515245u + 12345u;
    garbage += static_cast<char>(state >> 16);
  }
  const std::string bigLine(10 * 1024 * 1024, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    int result;
    std::string caption1;
  };
  const Case cases[] = {
      {"binary garbage", garbage, TLang::kNoUsablePack, kFallback},
      {"garbage around a pack", garbage + "\n" + kHeader + "I0=1\nI1=ok\nM0=0\n" + garbage, TLang::kLoaded,
       "ok"},
      {"one 10 MB line", bigLine, TLang::kNoUsablePack, kFallback},
      {"10 MB entry", kHeader + "I0=1\nI1=" + bigLine + "\nM0=0\n", TLang::kLoaded, std::string(255, 'x')},
      {"10 MB line before the pack", bigLine + "=\r" + kHeader + "I0=1\rI1=ok\rM0=0", TLang::kLoaded, "ok"},
      {"CR line ends", "Program=Lang Test\rLanguage=Test\rI0=2\rI1=one\rI2=two\rM0=0\r", TLang::kLoaded,
       "one"},
      {"empty file", "", TLang::kNoUsablePack, kFallback},
  };
  for (const auto& c : cases) {
    FolderTempTree dir;
    TLang fresh(registry, codec);
    fresh.SetAsIniFile(false);
    fresh.SetProgramName("Lang Test");
    fresh.SetProgramDir(dir.Dir());
    fresh.SetDefaultLangFile(dir.Write("pack.lng", c.bytes));
    EXPECT_EQ(fresh.LoadLanguage(), c.result) << c.what;
    EXPECT_EQ(fresh.CaptionText(1), c.caption1) << c.what;
  }
}

TEST_F(LangTest, TextsAreCutTo255Characters) {
  FolderTempTree dir;
  const std::string accents(300, '\xE9');
  ASSERT_EQ(LoadPack(dir, "Program=Lang Test\nLanguage=" + accents + "\nI0=1\nI1=" + accents +
                              "\nM0=1\nM1=" + std::string(256, 'm') + "\n"),
            TLang::kLoaded);
  std::string expected;
  for (int i = 0; i < 255; ++i) expected += "\xC3\xA9";
  EXPECT_EQ(lang.CaptionText(1), expected);
  EXPECT_EQ(lang.DefaultLangName(), expected);
  EXPECT_EQ(lang.MessageText(1), std::string(255, 'm'));
}

TEST_F(LangTest, ProgramNameIsComparedAfterTheCut) {
  FolderTempTree dir;
  const std::string longName(300, 'p');
  lang.SetProgramName(longName);
  EXPECT_EQ(LoadPack(dir, "Program=" + longName + "\nLanguage=Long\nI0=0\nM0=0\n"), TLang::kLoaded);
}

TEST_F(LangTest, IniForm) {
  lang.SetAsIniFile(true);
  lang.SetDefaultLangFile("ini.lng");
  ASSERT_EQ(lang.LoadLanguage(), TLang::kLoaded);
  EXPECT_EQ(lang.DefaultLangName(), "Sectioned");
  const std::pair<int, std::string> captions[] = {
      {0, "3"}, {1, "  quoted  "}, {2, " "}, {3, "Third"}, {4, kFallback},
  };
  for (const auto& [number, text] : captions) EXPECT_EQ(lang.CaptionText(number), text) << number;
  EXPECT_EQ(lang.MessageText(0), "0");  // no count in the section reads as "0"
  EXPECT_EQ(lang.MessageText(1), kFallback);
}

TEST_F(LangTest, IniFormSectionsAndCounts) {
  struct Case {
    std::string body;
    int result;
    std::string caption1;
    std::string caption2;
  };
  const Case cases[] = {
      {"[Texts]\nI0=2\nI1=renamed section\n", TLang::kLoaded, "renamed section", " "},
      {"[Texts]\nI0=many\nI1=x\n", TLang::kNoUsablePack, kFallback, kFallback},
      {"[Texts]\nI0=99999999\nI1=x\nI99999999=last\n", TLang::kLoaded, "x", " "},
      {"I0=1\nI1=outside any section\n", TLang::kLoaded, kFallback, kFallback},
  };
  for (const auto& c : cases) {
    FolderTempTree dir;
    TLang fresh(registry, codec);
    fresh.SetProgramName("Lang Test");
    fresh.SetSection1("texts");
    fresh.SetSection2("Notes");
    fresh.SetProgramDir(dir.Dir());
    fresh.SetDefaultLangFile(dir.Write("pack.lng", kHeader + c.body));
    EXPECT_EQ(fresh.LoadLanguage(), c.result) << c.body;
    EXPECT_EQ(fresh.CaptionText(1), c.caption1) << c.body;
    EXPECT_EQ(fresh.CaptionText(2), c.caption2) << c.body;
  }
}

}  // namespace
}  // namespace tessaro
