#pragma once
// CaptureKey: the panel's key for saving the clipboard, held through the
// platform's GlobalHotKey. It registers the key the settings name, again only
// when they name another one; says which newly chosen key another program
// holds; and runs the press handler through the command guard, one press at
// a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/command_guard.h"
#include "panel/components/global_hot_key.h"

namespace tessaro {

class CaptureKey {
 public:
  using PressedEvent = std::function<void()>;

  // Holds no key until a platform is attached and Apply names one.
  explicit CaptureKey(CommandGuard& guard) : guard_(guard) {}
  CaptureKey(const CaptureKey&) = delete;
  CaptureKey& operator=(const CaptureKey&) = delete;

  // Holds the key a stored hot-key control value names; a value naming no
  // key gives the key back. The key named last time is left as it is (one
  // another program held then is tried again, quietly). Answers the key's
  // name when another program holds a newly named key, nothing otherwise.
  std::optional<std::string> Apply(std::int32_t controlValue);
  // Gives the key back; the next Apply naming a key registers it as new.
  void Release();
  bool Held() const { return held_; }
  // How the person reads the chord: "Ctrl+Alt+K".
  std::string NameOf(const HotKeyChord& chord) const;

  void set_on_pressed(PressedEvent handler) { onPressed_ = std::move(handler); }
  // Platform side: the key was pressed. A press while the handler still runs
  // (its menu or box open) or after the key was given back is dropped.
  void Pressed();

  // Backend side.
  void AttachPlatform(std::unique_ptr<GlobalHotKey> platform) { platform_ = std::move(platform); }

 private:
  CommandGuard& guard_;
  std::unique_ptr<GlobalHotKey> platform_;
  std::optional<HotKeyChord> chord_;  // what the last Apply named
  bool held_ = false;
  bool running_ = false;
  PressedEvent onPressed_;
};

}  // namespace tessaro
