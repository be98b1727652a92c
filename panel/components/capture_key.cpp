#include "panel/components/capture_key.h"

#include <cstdio>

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
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", chord.key & 0xFFu);
    key = code;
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
