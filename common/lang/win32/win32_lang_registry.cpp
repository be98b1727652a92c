#include "common/lang/win32/win32_lang_registry.h"

#include <windows.h>

#include <utility>

#include "common/base/win32/wide.h"
#include "common/store/win32/key_handle.h"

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
    const std::wstring wideName = ToWide(name);
    DWORD type = 0;
    DWORD bytes = 0;
    // The value may change size between the two calls; ask again until it fits.
    for (;;) {
      LONG status = RegQueryValueExW(key_.get(), wideName.c_str(), nullptr, &type, nullptr, &bytes);
      if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
      std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
      DWORD got = bytes;
      status = RegQueryValueExW(key_.get(), wideName.c_str(), nullptr, &type,
                                reinterpret_cast<BYTE*>(text.data()), &got);
      if (status == ERROR_MORE_DATA) {
        bytes = got;
        continue;
      }
      if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
      text.resize(got / sizeof(wchar_t));
      // Stored strings usually carry their terminating zero; some do not.
      const auto end = text.find(L'\0');
      if (end != std::wstring::npos) text.resize(end);
      return FromWide(text);
    }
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
