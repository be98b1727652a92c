#pragma once
// The names of the subkeys and values of each key the store has looked into
// since the root was opened. A read of a missing section or value then costs
// no registry call: a list count of 65535 with nothing stored behind it would
// otherwise make 65535 failing calls, each a round trip to the registry.
// Only names of existing keys and values are kept, so it never grows beyond
// what is stored. The listing also keeps each value as read (unless it is
// long), so reading a whole list costs one registry call per value instead
// of opening its key and querying it each time.

#include <windows.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "common/store/key_tree.h"

namespace tessaro {

class KeyNameCache {
 public:
  // What the listings tell of a value.
  struct Found {
    // False when the section (relative to root) or the value in it does not
    // exist; true when it exists or cannot be told.
    bool mayExist = true;
    // The value as the listing read it; null when it was not kept.
    const StoredValue* kept = nullptr;
  };
  Found Find(HKEY root, std::wstring_view section, std::wstring_view ident);
  // Forgets everything; called whenever the tree changes or the root closes.
  void Clear() {
    keys_.clear();
    last_.reset();
  }

 private:
  // Registry names compare without regard to case.
  struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const;
  };
  using NameSet = std::set<std::wstring, NoCaseLess>;
  // Each value's name, and the value when it was short enough to keep.
  using ValueMap = std::map<std::wstring, std::optional<StoredValue>, NoCaseLess>;
  struct Names {
    bool complete = false;  // false: the key could not be listed, so nothing is ruled out
    NameSet subkeys;
    ValueMap values;
  };

  const Names& NamesOf(HKEY root, std::wstring_view path);
  // The names of section, null when the listings rule the section out.
  const Names* SectionNames(HKEY root, std::wstring_view section);
  static bool CollectValues(HKEY key, ValueMap& values);

  std::map<std::wstring, Names, NoCaseLess> keys_;  // by path relative to root
  // The section looked up last and what was found: a list's values are read
  // one section after the other, so most lookups need only the value's name.
  struct LastSection {
    std::wstring section;
    const Names* names;
  };
  std::optional<LastSection> last_;
};

}  // namespace tessaro
