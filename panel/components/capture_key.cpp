#include "panel/components/capture_key.h"

namespace tessaro {

std::optional<std::string> CaptureKey::Apply(std::int32_t controlValue) {
  if (!platform_) return std::nullopt;
  const std::optional<HotKeyChord> chord = HotKeyChordOf(controlValue);
  const bool named = chord != chord_;
  chord_ = chord;
  if (!chord) {
    if (held_) platform_->Unregister();
    held_ = false;
    return std::nullopt;
  }
  if (!named && held_) return std::nullopt;
  held_ = platform_->Register(*chord);
  if (held_ || !named) return std::nullopt;
  return NameOf(*chord);
}

void CaptureKey::Release() {
  if (held_) platform_->Unregister();
  held_ = false;
  chord_.reset();
}

// The modifiers in the order the system's hot-key control shows them. A key
// the layout has no name for is shown by its virtual-key code.
std::string CaptureKey::NameOf(const HotKeyChord& chord) const {
  std::string name;
  if (chord.modifiers & kHotKeyControl) name += "Ctrl+";
  if (chord.modifiers & kHotKeyShift) name += "Shift+";
  if (chord.modifiers & kHotKeyAlt) name += "Alt+";
  std::string key = platform_ ? platform_->KeyName(chord.key, chord.extended) : std::string();
  if (key.empty()) {
    constexpr char kHex[] = "0123456789ABCDEF";
    const unsigned code = chord.key & 0xFFu;
    key = {'0', 'x', kHex[code >> 4], kHex[code & 0xFu]};
  }
  return name + key;
}

void CaptureKey::Pressed() {
  if (running_ || !held_ || !onPressed_) return;
  running_ = true;
  const PressedEvent run = onPressed_;  // the handler may replace itself
  guard_.Run(run);
  running_ = false;
}

}  // namespace tessaro
