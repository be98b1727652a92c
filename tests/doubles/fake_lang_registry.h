#pragma once
// Language-choice registry double: keys are (root, path) pairs holding string
// values; it records every key that was asked for.

#include <map>
#include <utility>
#include <vector>

#include "common/lang/lang_registry.h"

namespace tessaro {

class FakeLangRegistry : public LangRegistry {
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
