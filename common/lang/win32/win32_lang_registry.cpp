#include "common/lang/win32/win32_lang_registry.h"

#include <windows.h>

#include <utility>

#include "common/base/win32/wide.h"
#include "common/store/win32/key_handle.h"
#include "common/store/win32/registry_text.h"

namespace tessaro {
namespace {

HKEY RootHandle(THKEY root) {
  switch (root) {
    case THKEY::lgHKCU:
      return HKEY_CURRENT_USER;
    case THKEY::lgHKU:
      return HKEY_USERS;
    default:
      return HKEY_LOCAL_MACHINE;
  }
}

// An open key, closed when the object goes.
class Win32LangRegistryKey : public LangRegistryKey {
 public:
  explicit Win32LangRegistryKey(KeyHandle key) : key_(std::move(key)) {}

  std::optional<std::string> ReadString(const std::string& name) const override {
    StoredValue value = QueryText(key_.get(), ToWide(name));
    if (value.state != ValueState::kText) return std::nullopt;
    return std::move(value.text);
  }

 private:
  KeyHandle key_;
};

}  // namespace

std::unique_ptr<LangRegistryKey> Win32LangRegistry::OpenKeyReadOnly(THKEY root,
                                                                    const std::string& path) const {
  HKEY key = nullptr;
  if (RegOpenKeyExW(RootHandle(root), ToWide(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return nullptr;
  return std::make_unique<Win32LangRegistryKey>(KeyHandle(key));
}

}  // namespace tessaro
