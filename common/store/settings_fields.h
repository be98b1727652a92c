#pragma once
// Reads or writes settings field by field through one interface, so that a
// sequence of values that loading and saving share is written down once (as a
// template over FieldReader and FieldWriter).

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "common/base/text.h"
#include "common/store/panel_settings.h"
#include "common/store/settings_store.h"

namespace tessaro {

inline constexpr std::string_view kAppearance = "Appearance";
inline constexpr std::string_view kFonts = "Fonts";
inline constexpr std::string_view kDirs = "Dirs";
inline constexpr std::string_view kGroups = "Groups";
inline constexpr std::string_view kItems = "Items";
inline constexpr std::string_view kClipboard = "Clipboard";

// Fields named "section\ident", as a load reached them.
using FieldNames = std::set<std::string>;

inline std::string FieldName(std::string_view section, std::string_view ident) {
  return std::string(section).append("\\").append(ident);
}

// Every read passes the value held as its default. With `reached`, each
// field's name is noted before it is read, so a load that stops at a value
// that cannot be read leaves the names of the fields it got to.
class FieldReader {
 public:
  explicit FieldReader(SettingsStore& store, FieldNames* reached = nullptr)
      : store_(store), reached_(reached) {}

  void Bool(std::string_view section, std::string_view ident, bool& value) {
    Reach(section, ident);
    value = store_.ReadBool(section, ident, value);
  }
  void Integer(std::string_view section, std::string_view ident, std::int32_t& value) {
    Reach(section, ident);
    value = store_.ReadInteger(section, ident, value);
  }
  // Held as 8 bits: the stored number modulo 256.
  void Byte(std::string_view section, std::string_view ident, std::uint8_t& value) {
    Reach(section, ident);
    value = static_cast<std::uint8_t>(store_.ReadInteger(section, ident, value));
  }
  void Text(std::string_view section, std::string_view ident, std::string& value) {
    Reach(section, ident);
    value = store_.ReadString(section, ident, value);
  }
  void ShortText(std::string_view section, std::string_view ident, std::string& value, std::size_t maxChars) {
    Reach(section, ident);
    value = CutToChars(store_.ReadString(section, ident, value), maxChars);
  }
  // Exactly one character: the first of the stored text; an empty stored text
  // keeps the character held.
  void Char(std::string_view section, std::string_view ident, std::string& value) {
    Reach(section, ident);
    std::string first = CutToChars(store_.ReadString(section, ident, value), 1);
    if (!first.empty()) value = std::move(first);
  }

 private:
  void Reach(std::string_view section, std::string_view ident) {
    if (reached_) reached_->insert(FieldName(section, ident));
  }
  SettingsStore& store_;
  FieldNames* reached_;
};

// With `only`, fields not named in it are left as they are stored.
class FieldWriter {
 public:
  explicit FieldWriter(SettingsStore& store, const FieldNames* only = nullptr) : store_(store), only_(only) {}

  void Bool(std::string_view section, std::string_view ident, bool value) {
    if (Writes(section, ident)) store_.WriteBool(section, ident, value);
  }
  void Integer(std::string_view section, std::string_view ident, std::int32_t value) {
    if (Writes(section, ident)) store_.WriteInteger(section, ident, value);
  }
  void Byte(std::string_view section, std::string_view ident, std::uint8_t value) {
    if (Writes(section, ident)) store_.WriteInteger(section, ident, value);
  }
  void Text(std::string_view section, std::string_view ident, const std::string& value) {
    if (Writes(section, ident)) store_.WriteString(section, ident, value);
  }
  void ShortText(std::string_view section, std::string_view ident, const std::string& value, std::size_t) {
    Text(section, ident, value);
  }
  void Char(std::string_view section, std::string_view ident, const std::string& value) {
    Text(section, ident, value);
  }

 private:
  bool Writes(std::string_view section, std::string_view ident) const {
    return !only_ || only_->contains(FieldName(section, ident));
  }
  SettingsStore& store_;
  const FieldNames* only_;
};

// Collects the names of the fields a field sequence visits.
class FieldNamer {
 public:
  template <class Value>
  void Bool(std::string_view section, std::string_view ident, const Value&) {
    names.insert(FieldName(section, ident));
  }
  template <class Value>
  void Integer(std::string_view section, std::string_view ident, const Value& v) {
    Bool(section, ident, v);
  }
  template <class Value>
  void Byte(std::string_view section, std::string_view ident, const Value& v) {
    Bool(section, ident, v);
  }
  template <class Value>
  void Text(std::string_view section, std::string_view ident, const Value& v) {
    Bool(section, ident, v);
  }
  template <class Value>
  void ShortText(std::string_view section, std::string_view ident, const Value& v, std::size_t) {
    Bool(section, ident, v);
  }
  template <class Value>
  void Char(std::string_view section, std::string_view ident, const Value& v) {
    Bool(section, ident, v);
  }
  FieldNames names;
};

// One font set in its stored order; prefix is "MenuFont" or "GroupFont".
template <class Fields, class Font>
void FontFields(Fields& fields, std::string_view prefix, Font& font) {
  const std::string p(prefix);
  fields.Byte(kFonts, p + "Charset", font.Charset);
  fields.Text(kFonts, p + "Name", font.Name);
  fields.Integer(kFonts, p + "Size", font.Size);
  fields.Bool(kFonts, p + "Bold", font.Bold);
  fields.Bool(kFonts, p + "StrikeOut", font.StrikeOut);
  fields.Bool(kFonts, p + "Underline", font.Underline);
  fields.Bool(kFonts, p + "Italic", font.Italic);
  fields.Integer(kFonts, p + "Color", font.Color);
}

template <class Fields, class Settings>
void FontsFields(Fields& fields, Settings& s) {
  FontFields(fields, "MenuFont", s.MenuFont);
  FontFields(fields, "GroupFont", s.GroupFont);
}

// The shell-folder verb and the eight folder-button choices.
template <class Fields, class Settings>
void DirsFields(Fields& fields, Settings& s) {
  fields.ShortText(kDirs, "ShellFolder", s.ShellFolder, 7);
  fields.Bool(kDirs, "Start_menu", s.Start_menu);
  fields.Bool(kDirs, "Desktop_menu", s.Desktop_menu);
  fields.Bool(kDirs, "Favorites_menu", s.Favorites_menu);
  fields.Bool(kDirs, "Personal_menu", s.Personal_menu);
  fields.Bool(kDirs, "Recent_menu", s.Recent_menu);
  fields.Bool(kDirs, "Templates_menu", s.Templates_menu);
  fields.Bool(kDirs, "Disk_A_menu", s.Disk_A_menu);
  fields.Bool(kDirs, "Disk_B_menu", s.Disk_B_menu);
}

template <class Fields, class Settings>
void ClipboardFields(Fields& fields, Settings& s) {
  fields.Integer(kClipboard, "clbMaxSize", s.clbMaxSize);
  fields.Integer(kClipboard, "NumHeaderChars", s.NumHeaderChars);
  fields.Char(kClipboard, "HeaderChar", s.HeaderChar);
  fields.Char(kClipboard, "DivideChar", s.DivideChar);
  fields.Text(kClipboard, "HeaderString", s.HeaderString);
  fields.Bool(kClipboard, "WriteHeader", s.WriteHeader);
  fields.Bool(kClipboard, "WriteTimeStamp", s.WriteTimeStamp);
  fields.Bool(kClipboard, "NewFilesUtf8", s.NewFilesUtf8);
  fields.Integer(kClipboard, "CaptureHotKey", s.CaptureHotKey);
  fields.Bool(kClipboard, "CaptureBalloon", s.CaptureBalloon);
}

}  // namespace tessaro
