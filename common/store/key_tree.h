#pragma once
// The tree of keys the settings store lives in: the current user's registry in
// the programs, an in-memory tree in tests. A section is a key path relative
// to the opened root key, nested with "\"; the empty section is the root key.
// Key and value names compare without regard to ASCII case, as in the registry.

#include <string>
#include <string_view>

namespace tessaro {

enum class ValueState {
  kMissing,     // the section or the value does not exist
  kText,        // a text value; `text` holds it (possibly empty)
  kNotText,     // the value exists with a type other than text
  kUnreadable,  // the value exists but could not be read
};

struct StoredValue {
  ValueState state = ValueState::kMissing;
  std::string text;
};

enum class WriteResult {
  kDone,
  kCannotCreateSection,  // the section's key (or a parent) could not be created or opened
  kCannotSetValue,       // the key is there but the value could not be written
};

class KeyTree {
 public:
  virtual ~KeyTree() = default;

  // Opens the root key (a path below the tree's top, e.g. the current user's
  // key), creating it and any missing parent. False when that is impossible.
  virtual bool OpenRoot(std::string_view rootPath) = 0;
  // Closes the root key opened last; sections are unreachable until the next open.
  virtual void CloseRoot() = 0;

  // Reads a value; never creates a key.
  virtual StoredValue ReadValue(std::string_view section, std::string_view ident) = 0;
  // Writes a text value, creating the section and any missing parent first.
  virtual WriteResult WriteValue(std::string_view section, std::string_view ident, std::string_view text) = 0;
  // Deletes the section with all its values and subkeys; a missing section is
  // no failure. The empty section empties the root key. False when something
  // could not be deleted (part of the section may be gone).
  virtual bool EraseSection(std::string_view section) = 0;
};

}  // namespace tessaro
