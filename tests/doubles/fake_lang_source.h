#pragma once
// Language source double: registry keys are (root, path) pairs holding string
// values, and it records every key that was asked for; pack files are read
// from the real disk.

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "common/lang/lang_source.h"

namespace tessaro {

class FakeLangSource : public LangSource {
 public:
  using Values = std::map<std::string, std::string>;

  // Creates the key if needed and sets one value ("" is the default value).
  void Set(THKEY root, const std::string& path, const std::string& name, const std::string& value) {
    keys_[{root, path}][name] = value;
  }

  std::unique_ptr<LangRegistryKey> OpenKeyReadOnly(THKEY root, const std::string& path) const override {
    opened_.emplace_back(root, path);
    const auto key = keys_.find({root, path});
    if (key == keys_.end()) return nullptr;
    return std::make_unique<Key>(key->second);
  }

  std::optional<std::string> ReadPackFile(const std::string& fileName, std::size_t maxBytes) const override {
    const std::filesystem::path path(std::u8string(fileName.begin(), fileName.end()));
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || size > maxBytes || !in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
  }

  const std::vector<std::pair<THKEY, std::string>>& Opened() const { return opened_; }

 private:
  class Key : public LangRegistryKey {
   public:
    explicit Key(const Values& values) : values_(values) {}
    std::optional<std::string> ReadString(const std::string& name) const override {
      const auto value = values_.find(name);
      if (value == values_.end()) return std::nullopt;
      return value->second;
    }

   private:
    const Values& values_;
  };

  std::map<std::pair<THKEY, std::string>, Values> keys_;
  mutable std::vector<std::pair<THKEY, std::string>> opened_;
};

}  // namespace tessaro
