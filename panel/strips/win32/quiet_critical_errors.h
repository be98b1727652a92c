#pragma once
// Without this an empty removable drive asks for a disk in a system box. Only
// the calling thread's mode changes, while this object lives: folders are
// also read in the background.

#include <windows.h>

namespace tessaro {

class QuietCriticalErrors {
 public:
  QuietCriticalErrors() { SetThreadErrorMode(GetThreadErrorMode() | SEM_FAILCRITICALERRORS, &previous_); }
  ~QuietCriticalErrors() { SetThreadErrorMode(previous_, nullptr); }
  QuietCriticalErrors(const QuietCriticalErrors&) = delete;
  QuietCriticalErrors& operator=(const QuietCriticalErrors&) = delete;

 private:
  DWORD previous_ = 0;
};

}  // namespace tessaro
