#include "common/lang/win32/win32_lang_source.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/base/win32/handle.h"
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

std::unique_ptr<LangRegistryKey> Win32LangSource::OpenKeyReadOnly(THKEY root,
                                                                    const std::string& path) const {
  HKEY key = nullptr;
  if (RegOpenKeyExW(RootHandle(root), ToWide(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return nullptr;
  return std::make_unique<Win32LangRegistryKey>(KeyHandle(key));
}

std::optional<std::string> Win32LangSource::ReadPackFile(const std::string& fileName,
                                                         std::size_t maxBytes) const {
  const FileHandle file(CreateFileW(ToWide(fileName).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.get(), &size) || static_cast<std::uint64_t>(size.QuadPart) > maxBytes)
    return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    if (!::ReadFile(file.get(), bytes.data() + done, chunk, &read, nullptr)) return std::nullopt;
    if (read == 0) break;  // the file shrank while it was read
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace tessaro
