#pragma once
// The language choice read from the real registry and the pack files from
// disk (W functions, UTF-8 outside).

#include "common/lang/lang_source.h"

namespace tessaro {

class Win32LangSource : public LangSource {
 public:
  std::unique_ptr<LangRegistryKey> OpenKeyReadOnly(THKEY root, const std::string& path) const override;
  std::optional<std::string> ReadPackFile(const std::string& fileName, std::size_t maxBytes) const override;
};

}  // namespace tessaro
