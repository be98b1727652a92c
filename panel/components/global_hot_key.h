#pragma once
// A key combination that reaches the program wherever the focus is: the
// value a hot-key control gives, split into what the system registers, and
// the platform side that holds one such key for the program. The Win32 side
// registers it for a hidden window of its own; tests use a fake.

#include <cstdint>
#include <optional>
#include <string>

namespace tessaro {

// Modifier bits of a chord: the system's MOD_ values.
inline constexpr unsigned kHotKeyAlt = 0x1;
inline constexpr unsigned kHotKeyControl = 0x2;
inline constexpr unsigned kHotKeyShift = 0x4;

struct HotKeyChord {
  unsigned modifiers = 0;  // kHotKeyAlt, kHotKeyControl, kHotKeyShift
  unsigned key = 0;        // virtual-key code, never 0
  bool extended = false;   // the extended key of that code (names Home, not the keypad's 7)

  bool operator==(const HotKeyChord&) const = default;
};

// The chord of a hot-key control value (virtual key in the low byte,
// HOTKEYF_ flags in the next); nothing when it names no key. Bits above the
// low 16 are ignored, so any stored number is safe.
std::optional<HotKeyChord> HotKeyChordOf(std::int32_t controlValue);

class GlobalHotKey {
 public:
  virtual ~GlobalHotKey() = default;
  // Makes chord the program's key in place of the one held before; false
  // when another program holds it (the program then holds none).
  virtual bool Register(const HotKeyChord& chord) = 0;
  // Gives the key back; nothing happens when none is held.
  virtual void Unregister() = 0;
  // The keyboard layout's name of a key ("K", "F5", "Home"); empty when it
  // has none.
  virtual std::string KeyName(unsigned key, bool extended) = 0;
};

}  // namespace tessaro
