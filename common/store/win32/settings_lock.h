#pragma once
// The lock both programs take around every load or save of the settings tree
// (a mutex named for the user's session). A load may finish a save that was
// cut off, so without it one program could restore or erase a journal the
// other is still writing. Recursive within a thread, like the mutex.

#include <windows.h>

#include "common/base/win32/handle.h"

namespace tessaro {

class SettingsLock {
 public:
  SettingsLock();
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;
  ~SettingsLock();

  // Waits for the lock, with the busy cursor while another program holds it.
  void Acquire();
  // Gives back what Acquire took; nothing when it took nothing.
  void Release();

 private:
  KernelHandle mutex_;
  int held_ = 0;
};

}  // namespace tessaro
