#pragma once
// Shows the busy (hourglass) cursor for its lifetime and then puts the
// previous cursor back.

#include <windows.h>

namespace tessaro {

class BusyCursor {
 public:
  BusyCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
  ~BusyCursor() { SetCursor(previous_); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  HCURSOR previous_;
};

}  // namespace tessaro
