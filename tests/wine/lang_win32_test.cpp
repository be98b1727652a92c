#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "common/base/win32/ansi_codec.h"
#include "common/base/win32/wide.h"
#include "common/lang/lang.h"
#include "common/lang/win32/win32_lang_source.h"
#include "tests/wine/shell_temp_folder.h"

namespace tessaro {
namespace {

// Every test works below a key of its own.
const std::string kTestKey = "Software\\Orvenset\\TessaroLangTest";
const std::wstring kTestKeyW = L"Software\\Orvenset\\TessaroLangTest";

bool KeyExists(const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

class LangWin32 : public ::testing::Test {
 protected:
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestKeyW.c_str()); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestKeyW.c_str()); }

  void SetRaw(const std::wstring& name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTestKeyW.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  void SetText(const std::wstring& name, const std::wstring& text) {
    SetRaw(name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }

  Win32LangSource source;
  Win32AnsiCodec codec;
};

TEST_F(LangWin32, MissingKeyIsNotCreated) {
  EXPECT_EQ(source.OpenKeyReadOnly(THKEY::lgHKCU, kTestKey), nullptr);
  EXPECT_FALSE(KeyExists(kTestKeyW));
  EXPECT_EQ(source.OpenKeyReadOnly(THKEY::lgHKLM, "Software\\Orvenset\\NoSuchKey"), nullptr);
}

TEST_F(LangWin32, ReadsStringValuesOnly) {
  SetText(L"", L"Deutsch");
  SetText(L"Deutsch", L"C:\\Sprachen\\J\u00FCrgen\\deutsch.lng");
  const DWORD number = 7;
  SetRaw(L"Number", REG_DWORD, &number, sizeof(number));
  const wchar_t unterminated[] = {L'a', L'b'};
  SetRaw(L"Unterminated", REG_SZ, unterminated, sizeof(unterminated));
  const std::wstring big(32768, L'x');
  SetText(L"Big", big);

  const auto key = source.OpenKeyReadOnly(THKEY::lgHKCU, kTestKey);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ReadString(""), "Deutsch");
  EXPECT_EQ(key->ReadString("deutsch"), "C:\\Sprachen\\J\xC3\xBCrgen\\deutsch.lng");  // names ignore case
  EXPECT_EQ(key->ReadString("Number"), std::nullopt);
  EXPECT_EQ(key->ReadString("Missing"), std::nullopt);
  EXPECT_EQ(key->ReadString("Unterminated"), "ab");
  EXPECT_EQ(key->ReadString("Big"), std::string(32768, 'x'));
}

TEST_F(LangWin32, AnsiCodecFollowsTheActiveCodePage) {
  std::string ascii;
  for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(codec.ToUtf8(ascii), ascii);
  EXPECT_EQ(codec.FromUtf8(ascii), ascii);
  EXPECT_EQ(codec.ToUtf8(""), "");

  // The same letters through the code page and through UTF-16 directly.
  wchar_t wide[2] = {};
  ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xE9", 1, wide, 1), 1);
  EXPECT_EQ(codec.ToUtf8("\xE9"), FromWide(std::wstring(1, wide[0])));
  ASSERT_EQ(GetACP(), 1252u) << "the letters below assume the Western code page";
  EXPECT_EQ(codec.ToUtf8("\xE9t\xE9 \x80"), "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(codec.FromUtf8("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"), "\xE9t\xE9 \x80");
  EXPECT_EQ(codec.FromUtf8("\xE6\x97\xA5"), "?");  // not in the code page
}

// Pack files: only an existing file within the size limit is read, whole.
TEST_F(LangWin32, ReadsPackFilesWithinTheLimitOnly) {
  const ShellTempFolder temp;
  temp.Write("ten.lng", "0123456789");
  temp.Write("empty.lng", "");
  ASSERT_TRUE(CreateDirectoryW(ToWide(temp.File("folder.lng")).c_str(), nullptr));
  const struct {
    const char* name;
    std::size_t limit;
    std::optional<std::string> bytes;
  } cases[] = {
      {"ten.lng", 10, "0123456789"}, {"ten.lng", 9, std::nullopt}, {"empty.lng", 10, ""},
      {"folder.lng", 10, std::nullopt}, {"missing.lng", 10, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(source.ReadPackFile(temp.File(c.name), c.limit), c.bytes) << c.name << " limit " << c.limit;
  }
}

// The whole chain on Windows: the registry names a pack in a folder with a
// non-ASCII name, relative to the program folder; its ANSI text arrives as UTF-8.
TEST_F(LangWin32, LoadsThePackChosenInTheRegistry) {
  const ShellTempFolder temp;
  const std::string folder = temp.File("Sprache \xC3\xBC");
  ASSERT_TRUE(CreateDirectoryW(ToWide(folder).c_str(), nullptr));
  temp.Write("Sprache \xC3\xBC\\deutsch.lng",
             "Program=Tessaro\r\nLanguage=Deutsch\r\nI0=1\r\nI1=Schlie\xDF"
             "en\r\nM0=0\r\n");
  SetText(L"", L"Deutsch");
  SetText(L"Deutsch", L"deutsch.lng");

  TLang lang(source, codec);
  lang.SetRootKey(THKEY::lgHKCU);
  lang.SetIniKey(kTestKey);
  lang.SetProgramDir(folder + "\\");
  lang.SetDefaultLangFile("ts_eng.lng");
  lang.SetAsIniFile(false);
  lang.SetProgramName("Tessaro");
  EXPECT_EQ(lang.LoadLanguage(), TLang::kLoaded);
  EXPECT_EQ(lang.DefaultLangName(), "Deutsch");
  EXPECT_EQ(lang.CaptionText(1),
            "Schlie\xC3\x9F"
            "en");
}

}  // namespace
}  // namespace tessaro
