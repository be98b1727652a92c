#pragma once
// The language choice read from the real registry (W functions, UTF-8 outside).

#include "common/lang/lang_registry.h"

namespace tessaro {

class Win32LangRegistry : public LangRegistry {
 public:
  std::unique_ptr<LangRegistryKey> OpenKeyReadOnly(THKEY root, const std::string& path) const override;
};

}  // namespace tessaro
