#pragma once
// The Win32 side of a GlobalHotKey: RegisterHotKey for a hidden message-only
// window of its own, which hands WM_HOTKEY to the press handler. The key is
// given back when the object goes.

#include <windows.h>

#include <functional>

#include "common/base/win32/handle.h"
#include "panel/components/global_hot_key.h"

namespace tessaro {

class Win32GlobalHotKey : public GlobalHotKey {
 public:
  // onPressed runs on this thread, from its message loop, for each press.
  explicit Win32GlobalHotKey(std::function<void()> onPressed);
  ~Win32GlobalHotKey() override;
  Win32GlobalHotKey(const Win32GlobalHotKey&) = delete;
  Win32GlobalHotKey& operator=(const Win32GlobalHotKey&) = delete;

  bool Register(const HotKeyChord& chord) override;
  void Unregister() override;
  std::string KeyName(unsigned key, bool extended) override;

  HWND hwnd() const { return window_.get(); }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  std::function<void()> onPressed_;
  WindowHandle window_;
  bool registered_ = false;
};

}  // namespace tessaro
