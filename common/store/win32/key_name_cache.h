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
  // False when the cached names show that the section (relative to root) or
  // the value in it does not exist; true when it exists or cannot be told.
  bool MayExist(HKEY root, std::wstring_view section, std::wstring_view ident);
  // The value as the listing read it; null when it was not kept (call
  // MayExist first: only listed keys are looked at).
  const StoredValue* Value(std::wstring_view section, std::wstring_view ident) const;
  // Forgets everything; called whenever the tree changes or the root closes.
  void Clear() { keys_.clear(); }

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
  static bool CollectValues(HKEY key, ValueMap& values);

  std::map<std::wstring, Names, NoCaseLess> keys_;  // by path relative to root
};

}  // namespace tessaro
