#pragma once
// A GlobalHotKey double on a pretend keyboard: the system side (which keys
// other programs hold, which one this program holds, a log of what it was
// asked) lives in FakeHotKeySystem, which outlives the program's objects;
// Press stands for the person pressing a key.
//
//   FakeHotKeySystem keys;
//   keys.taken.push_back({kHotKeyControl | kHotKeyAlt, 'K'});
//   auto key = std::make_unique<FakeGlobalHotKey>(keys, [] { ... });

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel/components/global_hot_key.h"

namespace tessaro {

struct FakeHotKeySystem {
  // "register C+A+K", "unregister": C Ctrl, S Shift, A Alt; "+ext" for an extended key.
  std::vector<std::string> log;
  // Keys other programs hold.
  std::vector<HotKeyChord> taken;
  // The key this program holds, if any.
  std::optional<HotKeyChord> held;
  // The press handler of the program's key object while it exists.
  std::function<void()> onPressed;

  // A key press: it reaches the program only when the program holds that key.
  bool Press(const HotKeyChord& chord) {
    if (held != chord || !onPressed) return false;
    onPressed();
    return true;
  }

  static std::string Describe(const HotKeyChord& chord) {
    std::string text;
    if (chord.modifiers & kHotKeyControl) text += "C+";
    if (chord.modifiers & kHotKeyShift) text += "S+";
    if (chord.modifiers & kHotKeyAlt) text += "A+";
    text += chord.key >= '0' && chord.key <= 'Z' ? std::string(1, static_cast<char>(chord.key))
                                                 : std::to_string(chord.key);
    return chord.extended ? text + "+ext" : text;
  }
};

class FakeGlobalHotKey : public GlobalHotKey {
 public:
  FakeGlobalHotKey(FakeHotKeySystem& system, std::function<void()> onPressed) : system_(system) {
    system_.onPressed = std::move(onPressed);
  }
  // Gives the key back, as the Win32 one does.
  ~FakeGlobalHotKey() override {
    if (system_.held) Unregister();
    system_.onPressed = nullptr;
  }

  bool Register(const HotKeyChord& chord) override {
    system_.log.push_back("register " + FakeHotKeySystem::Describe(chord));
    system_.held.reset();
    for (const HotKeyChord& other : system_.taken) {
      if (other == chord) return false;
    }
    system_.held = chord;
    return true;
  }
  void Unregister() override {
    system_.log.push_back("unregister");
    system_.held.reset();
  }
  // Letters and digits by themselves, F1 to F24, Home and the keypad's 7 on
  // the same code; no name for the rest.
  std::string KeyName(unsigned key, bool extended) override {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
      return std::string(1, static_cast<char>(key));
    if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x70 + 1);
    if (key == 0x24) return extended ? "Home" : "Num 7";
    return {};
  }

 private:
  FakeHotKeySystem& system_;
};

}  // namespace tessaro
