#include "common/lang/pack_file.h"

#include "common/base/text.h"

namespace tessaro {
namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

void PackFile::ForEachLine(const std::function<bool(std::string_view line)>& visit) const {
  const std::string_view text = bytes_;
  std::size_t start = 0;
  for (std::size_t end = 0; end < text.size(); ++end) {
    const char c = text[end];
    if (c != '\r' && c != '\n') continue;
    if (!visit(text.substr(start, end - start))) return;
    if (c == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  if (start < text.size()) visit(text.substr(start));
}

void PackFile::ForEachEntry(const Visitor& visit) const {
  ForEachLine([&](std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return true;
    return visit(line.substr(0, equals), line.substr(equals + 1));
  });
}

std::optional<std::string_view> PackFile::Value(std::string_view name) const {
  std::optional<std::string_view> found;
  ForEachEntry([&](std::string_view entryName, std::string_view value) {
    if (!SameNameIgnoringCase(entryName, name)) return true;
    found = value;
    return false;
  });
  return found;
}

void PackFile::ForEachIniEntry(std::string_view section, const Visitor& visit) const {
  bool inside = false;
  ForEachLine([&](std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
      // Only the first section of the name counts: the walk ends with it.
      if (inside) return false;
      inside = SameNameIgnoringCase(Trim(trimmed.substr(1, trimmed.find(']') - 1)), section);
      return true;
    }
    if (!inside || trimmed.empty() || trimmed.front() == ';') return true;
    const auto equals = trimmed.find('=');
    if (equals == std::string_view::npos) return true;
    return visit(Trim(trimmed.substr(0, equals)), Unquote(Trim(trimmed.substr(equals + 1))));
  });
}

std::optional<std::string_view> PackFile::IniValue(std::string_view section, std::string_view name) const {
  std::optional<std::string_view> found;
  ForEachIniEntry(section, [&](std::string_view entryName, std::string_view value) {
    if (!SameNameIgnoringCase(entryName, name)) return true;
    found = value;
    return false;
  });
  return found;
}

}  // namespace tessaro
