#include "panel/components/global_hot_key.h"

namespace tessaro {
namespace {

// The hot-key control's flag bits, in its value's high byte.
constexpr unsigned kControlShift = 0x1;
constexpr unsigned kControlControl = 0x2;
constexpr unsigned kControlAlt = 0x4;
constexpr unsigned kControlExtended = 0x8;

}  // namespace

std::optional<HotKeyChord> HotKeyChordOf(std::int32_t controlValue) {
  const auto low = static_cast<std::uint32_t>(controlValue) & 0xFFFFu;
  const unsigned key = low & 0xFFu;
  const unsigned flags = low >> 8;
  if (key == 0) return std::nullopt;
  HotKeyChord chord{.key = key, .extended = (flags & kControlExtended) != 0};
  if (flags & kControlShift) chord.modifiers |= kHotKeyShift;
  if (flags & kControlControl) chord.modifiers |= kHotKeyControl;
  if (flags & kControlAlt) chord.modifiers |= kHotKeyAlt;
  return chord;
}

}  // namespace tessaro
