#include "common/store/win32/key_name_cache.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/store/win32/key_handle.h"
#include "common/store/win32/registry_text.h"

namespace tessaro {
namespace {

// Large enough for any key name (255) and any value name (16383).
constexpr DWORD kNameBuffer = 16384;
// Values up to this many characters are kept with their names.
constexpr DWORD kKeptValue = 1024;

// Adds the names an enumeration yields for the indices 0, 1, ...; false when
// it fails before the end.
template <class Enumerate, class NameSet>
bool CollectNames(Enumerate enumerate, NameSet& names) {
  std::vector<wchar_t> buffer(kNameBuffer);
  for (DWORD i = 0;; ++i) {
    DWORD length = kNameBuffer;
    const LSTATUS status = enumerate(i, buffer.data(), &length);
    if (status == ERROR_NO_MORE_ITEMS) return true;
    if (status != ERROR_SUCCESS) return false;
    names.emplace(buffer.data(), length);
  }
}

}  // namespace

bool KeyNameCache::NoCaseLess::operator()(std::wstring_view a, std::wstring_view b) const {
  // ASCII letters compare upper-cased right here; from the first other
  // character on, the system compares the rest (the same text before it
  // leaves the order to the rest).
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] >= 0x80 || b[i] >= 0x80) {
      return CompareStringOrdinal(a.data() + i, static_cast<int>(a.size() - i), b.data() + i,
                                  static_cast<int>(b.size() - i), TRUE) == CSTR_LESS_THAN;
    }
    const auto upper = [](wchar_t c) { return c >= L'a' && c <= L'z' ? c - (L'a' - L'A') : c; };
    if (upper(a[i]) != upper(b[i])) return upper(a[i]) < upper(b[i]);
  }
  return a.size() < b.size();
}

const KeyNameCache::Names& KeyNameCache::NamesOf(HKEY root, std::wstring_view path) {
  const auto found = keys_.find(path);
  if (found != keys_.end()) return found->second;
  Names& names = keys_[std::wstring(path)];

  KeyHandle opened;
  HKEY key = root;
  if (!path.empty()) {
    HKEY raw = nullptr;
    const std::wstring subkey(path);
    if (RegOpenKeyExW(root, subkey.c_str(), 0, KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, &raw) !=
        ERROR_SUCCESS) {
      return names;  // not listable: nothing is ruled out
    }
    opened.reset(raw);
    key = raw;
  }
  names.complete = CollectNames(
                       [key](DWORD i, wchar_t* name, DWORD* length) {
                         return RegEnumKeyExW(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
                       },
                       names.subkeys) &&
                   CollectValues(key, names.values);
  return names;
}

// Every value's name, with the value itself when it fits the kept size;
// false when the listing fails before the end.
bool KeyNameCache::CollectValues(HKEY key, ValueMap& values) {
  std::vector<wchar_t> name(kNameBuffer);
  std::vector<wchar_t> data(kKeptValue + 1);
  for (DWORD i = 0;; ++i) {
    DWORD nameLength = kNameBuffer;
    DWORD type = 0;
    auto bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    LSTATUS status = RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type,
                                   reinterpret_cast<BYTE*>(data.data()), &bytes);
    if (status == ERROR_MORE_DATA) {  // a long value: only its name is kept
      nameLength = kNameBuffer;
      status = RegEnumValueW(key, i, name.data(), &nameLength, nullptr, nullptr, nullptr, nullptr);
      if (status == ERROR_SUCCESS) values.emplace(std::wstring(name.data(), nameLength), std::nullopt);
    } else if (status == ERROR_SUCCESS) {
      // The registry lists a key's values in the order of their names, mostly:
      // each then goes to the end of the map without a search.
      values.emplace_hint(values.end(), std::wstring(name.data(), nameLength),
                          TextOf(type, std::wstring_view(data.data(), bytes / sizeof(wchar_t))));
    }
    if (status == ERROR_NO_MORE_ITEMS) return true;
    if (status != ERROR_SUCCESS) return false;
  }
}

const KeyNameCache::Names* KeyNameCache::SectionNames(HKEY root, std::wstring_view section) {
  std::size_t start = 0;
  while (start < section.size()) {  // each level must be a listed subkey of the one above
    const std::size_t cut = std::min(section.find(L'\\', start), section.size());
    const Names& parent = NamesOf(root, section.substr(0, start == 0 ? 0 : start - 1));
    if (parent.complete && !parent.subkeys.contains(section.substr(start, cut - start))) return nullptr;
    start = cut + 1;
  }
  return &NamesOf(root, section);
}

KeyNameCache::Found KeyNameCache::Find(HKEY root, std::wstring_view section, std::wstring_view ident) {
  // Map nodes stay where they are until Clear, which forgets the last section too.
  if (!last_ || last_->section != section)
    last_ = LastSection{std::wstring(section), SectionNames(root, section)};
  const Names* names = last_->names;
  if (!names) return {false, nullptr};
  if (!names->complete) return {};
  const auto value = names->values.find(ident);
  if (value == names->values.end()) return {false, nullptr};
  return {true, value->second ? &*value->second : nullptr};
}

}  // namespace tessaro
