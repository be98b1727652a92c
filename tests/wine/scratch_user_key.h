#pragma once
// A key of a test's own below the current user's key: made empty when the
// test starts (a crashed run may have left one) and removed afterwards.

#include <windows.h>

#include "common/store/win32/key_handle.h"

namespace tessaro {

class ScratchUserKey {
 public:
  explicit ScratchUserKey(const wchar_t* path) : path_(path) {
    RegDeleteTreeW(HKEY_CURRENT_USER, path_);
    HKEY raw = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, path_, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &raw, nullptr);
    key_.reset(raw);
  }
  ~ScratchUserKey() {
    key_.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, path_);
  }
  ScratchUserKey(const ScratchUserKey&) = delete;
  ScratchUserKey& operator=(const ScratchUserKey&) = delete;

  HKEY get() const { return key_.get(); }

 private:
  const wchar_t* path_;
  KeyHandle key_;
};

}  // namespace tessaro
