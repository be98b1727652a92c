#pragma once
// A language pack file as raw ANSI bytes, read in either of its two forms:
// the list form (every "name=value" line of the file, names taken as they
// stand) and the INI form (name=value lines inside [sections], names and
// values trimmed as the platform's INI reader does).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

class PackFile {
 public:
  // Visits one entry; answers false to stop the walk.
  using Visitor = std::function<bool(std::string_view name, std::string_view value)>;

  explicit PackFile(std::string bytes) : bytes_(std::move(bytes)) {}

  // A real pack is a few kilobytes; a file beyond this is not read at all, so
  // a stray huge file cannot take the program's memory.
  static constexpr std::size_t kMaxBytes = 64u << 20;

  // List form: every line holding "=", in file order; the name is the text
  // before the first "=", the value everything after it.
  void ForEachEntry(const Visitor& visit) const;

  // List form: the value of the first entry whose name equals name, ignoring
  // the case of ASCII letters.
  std::optional<std::string_view> Value(std::string_view name) const;

  // INI form: the entries of the first section of that name (case ignored),
  // names and values without surrounding blanks, a value in matching quotes
  // without them; remark lines (";") are skipped.
  void ForEachIniEntry(std::string_view section, const Visitor& visit) const;

  // INI form: the value of the first entry of that name in the section.
  std::optional<std::string_view> IniValue(std::string_view section, std::string_view name) const;

 private:
  // Visits every line; a line ends at CR LF, LF or CR.
  void ForEachLine(const std::function<bool(std::string_view line)>& visit) const;

  std::string bytes_;
};

}  // namespace tessaro
