#include "panel/components/win32/win32_global_hot_key.h"

#include "common/base/win32/wide.h"
#include "common/ui/win32/window_class.h"

namespace tessaro {
namespace {

// The one key this window holds.
constexpr int kHotKeyId = 1;

}  // namespace

Win32GlobalHotKey::Win32GlobalHotKey(std::function<void()> onPressed) : onPressed_(std::move(onPressed)) {
  window_.reset(CreateWindowExW(0, RegisterWindowClass(L"TessaroHotKeyWindow", &WindowProc, nullptr), L"", 0,
                                0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), this));
}

Win32GlobalHotKey::~Win32GlobalHotKey() {
  Unregister();
}

LRESULT CALLBACK Win32GlobalHotKey::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = WindowObject<Win32GlobalHotKey>(hwnd, message, lParam);
  if (self && message == WM_HOTKEY && wParam == kHotKeyId) {
    if (self->onPressed_) self->onPressed_();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Held down, the key would repeat its press: MOD_NOREPEAT asks for one press
// per stroke; a system that does not know the flag refuses it, and then the
// key is registered without it.
bool Win32GlobalHotKey::Register(const HotKeyChord& chord) {
  Unregister();
  const HWND window = window_.get();
  registered_ = RegisterHotKey(window, kHotKeyId, chord.modifiers | MOD_NOREPEAT, chord.key) != FALSE ||
                RegisterHotKey(window, kHotKeyId, chord.modifiers, chord.key) != FALSE;
  return registered_;
}

void Win32GlobalHotKey::Unregister() {
  if (registered_) UnregisterHotKey(window_.get(), kHotKeyId);
  registered_ = false;
}

// GetKeyNameText takes the key's scan code in a key message's layout: the
// code in bits 16 to 23, the extended-key flag in bit 24.
std::string Win32GlobalHotKey::KeyName(unsigned key, bool extended) {
  const UINT scanCode = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  if (scanCode == 0) return {};
  LONG keyData = static_cast<LONG>(scanCode << 16);
  if (extended) keyData |= 1L << 24;
  wchar_t name[64] = {};
  const int length = GetKeyNameTextW(keyData, name, 64);
  return length > 0 ? FromWide(std::wstring_view(name, static_cast<std::size_t>(length))) : std::string();
}

}  // namespace tessaro
