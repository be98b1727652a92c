#include "common/store/win32/key_name_cache.h"

#include <algorithm>
#include <vector>

#include "common/store/win32/key_handle.h"

namespace tessaro {
namespace {

// Large enough for any key name (255) and any value name (16383).
constexpr DWORD kNameBuffer = 16384;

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
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                              TRUE) == CSTR_LESS_THAN;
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
                   CollectNames(
                       [key](DWORD i, wchar_t* name, DWORD* length) {
                         return RegEnumValueW(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
                       },
                       names.values);
  return names;
}

bool KeyNameCache::MayExist(HKEY root, std::wstring_view section, std::wstring_view ident) {
  std::size_t start = 0;
  while (start < section.size()) {  // each level must be a listed subkey of the one above
    const std::size_t cut = std::min(section.find(L'\\', start), section.size());
    const Names& parent = NamesOf(root, section.substr(0, start == 0 ? 0 : start - 1));
    if (parent.complete && !parent.subkeys.contains(section.substr(start, cut - start))) return false;
    start = cut + 1;
  }
  const Names& names = NamesOf(root, section);
  return !names.complete || names.values.contains(ident);
}

}  // namespace tessaro
