#include "common/store/win32/settings_lock.h"

namespace tessaro {
namespace {

// One name for both programs, within the user's session.
constexpr wchar_t kLockName[] = L"Local\\Orvenset.Tessaro.Settings";
// A holder that neither ends nor lets go is hung; past this the store is used
// without the lock rather than hanging this program too (the save journal
// still keeps the lists whole if that program is killed).
constexpr DWORD kLongestWaitMs = 30000;

}  // namespace

SettingsLock::SettingsLock() : mutex_(CreateMutexW(nullptr, FALSE, kLockName)) {}

SettingsLock::~SettingsLock() {
  while (held_ > 0) Release();
}

void SettingsLock::Acquire() {
  if (!mutex_) return;
  DWORD result = WaitForSingleObject(mutex_.get(), 0);
  if (result == WAIT_TIMEOUT) {
    const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    result = WaitForSingleObject(mutex_.get(), kLongestWaitMs);
    SetCursor(previous);
  }
  // Abandoned: the holder ended during its save; the lock is ours now.
  if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) ++held_;
}

void SettingsLock::Release() {
  if (held_ == 0) return;
  --held_;
  ReleaseMutex(mutex_.get());
}

}  // namespace tessaro
