#pragma once
// TLang: finds the language pack chosen for a program, loads its numbered
// captions and messages and answers lookups by number.
//
// The pack is named in the registry (RootKey\IniKey: the default value names
// the language, a value of that name holds the pack's file name) or else by
// DefaultLangFile; a pack counts only if its "Program" entry equals
// ProgramName exactly and its "Language" entry is not empty. Pack files are
// ANSI text and are handed out as UTF-8.
//
// Coded (enciphered) packs are not supported: neither program uses them.

#include <optional>
#include <string>
#include <string_view>

#include "common/base/ansi_codec.h"
#include "common/base/text.h"
#include "common/lang/lang_source.h"
#include "common/lang/numbered_texts.h"

namespace tessaro {

class PackFile;

class TLang {
 public:
  // LoadLanguage's answers.
  static constexpr int kLoaded = 0;
  static constexpr int kNoUsablePack = -2;

  // Both interfaces must outlive the component.
  TLang(const LangSource& source, const AnsiCodec& codec);

  // Properties; short strings are cut to 255 characters when set.
  THKEY RootKey() const { return rootKey_; }
  void SetRootKey(THKEY root) { rootKey_ = root; }
  const std::string& IniKey() const { return iniKey_; }
  void SetIniKey(std::string_view key) { iniKey_ = Cut255(key); }
  // The program's folder, ending in a path separator; base of relative names.
  const std::string& ProgramDir() const { return programDir_; }
  void SetProgramDir(std::string_view dir) { programDir_ = Cut255(dir); }
  // After a successful load: the pack actually loaded, with its folder.
  const std::string& DefaultLangFile() const { return defaultLangFile_; }
  void SetDefaultLangFile(std::string_view file) { defaultLangFile_ = file; }
  // After a successful load: the loaded pack's "Language".
  const std::string& DefaultLangName() const { return defaultLangName_; }
  void SetDefaultLangName(std::string_view name) { defaultLangName_ = Cut255(name); }
  bool AsIniFile() const { return asIniFile_; }
  void SetAsIniFile(bool iniForm) { asIniFile_ = iniForm; }
  const std::string& Section1() const { return section1_; }
  void SetSection1(std::string_view section) { section1_ = Cut255(section); }
  const std::string& Section2() const { return section2_; }
  void SetSection2(std::string_view section) { section2_ = Cut255(section); }
  const std::string& ProgramName() const { return programName_; }
  void SetProgramName(std::string_view name) { programName_ = Cut255(name); }

  // Finds and loads the pack: kLoaded, or kNoUsablePack when neither the
  // chosen pack nor the default one is usable (the lists then stay as they
  // were). A pack whose count entry is missing or not a whole number is not
  // usable.
  int LoadLanguage();

  // Caption text n and message text n (at most 255 characters); number 0 is
  // the count line, a number beyond the loaded entries (or any number before
  // a pack is loaded) answers "Error in language pak".
  std::string CaptionText(int number) const { return captions_.Text(number); }
  std::string MessageText(int number) const { return messages_.Text(number); }

 private:
  std::optional<std::string> ReadLanguageChoice() const;
  std::optional<std::string> ReadLanguageName(const PackFile& pack) const;
  bool ReadListForm(const PackFile& pack, NumberedTexts& captions, NumberedTexts& messages) const;
  bool ReadIniForm(const PackFile& pack, NumberedTexts& captions, NumberedTexts& messages) const;
  std::string PackText(std::string_view raw) const;

  const LangSource& source_;
  const AnsiCodec& codec_;

  THKEY rootKey_ = THKEY::lgHKLM;
  std::string iniKey_;
  std::string programDir_;
  std::string defaultLangFile_;
  std::string defaultLangName_ = "English";
  bool asIniFile_ = true;
  std::string section1_ = "Interface";
  std::string section2_ = "Messages";
  std::string programName_;

  NumberedTexts captions_;
  NumberedTexts messages_;
};

}  // namespace tessaro
