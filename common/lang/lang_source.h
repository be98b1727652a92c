#pragma once
// Where the language comes from: read-only registry access for the language
// choice (a key is opened only if it exists, never created, its string values
// are read, and it is closed again when the returned object goes) and the
// bytes of a pack file.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace tessaro {

// Registry root of the language choice.
enum class THKEY { lgHKLM, lgHKCU, lgHKU };

class LangRegistryKey {
 public:
  virtual ~LangRegistryKey() = default;

  // The string value of that name ("" is the key's default value); nothing
  // when it is missing or not stored as a string.
  virtual std::optional<std::string> ReadString(const std::string& name) const = 0;
};

class LangSource {
 public:
  virtual ~LangSource() = default;

  // Opens an existing key below the root for reading; null when it does not exist.
  virtual std::unique_ptr<LangRegistryKey> OpenKeyReadOnly(THKEY root, const std::string& path) const = 0;

  // The bytes of the file (UTF-8 name); nothing when it is not an existing,
  // readable file of at most maxBytes.
  virtual std::optional<std::string> ReadPackFile(const std::string& fileName, std::size_t maxBytes) const = 0;
};

}  // namespace tessaro
