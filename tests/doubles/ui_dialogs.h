#pragma once
// Dialogs for tests: records every box and answers from a script. An
// information box with only OK needs no script; any other box, input box or
// chooser without a scripted answer fails the test.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/dialogs.h"

namespace tessaro {

class ScriptedDialogs : public Dialogs {
 public:
  struct Box {
    std::string text;
    std::string title;
    BoxIcon icon;
    BoxButtons buttons;
  };
  struct Input {
    std::string title;
    std::string prompt;
    std::string preset;
  };

  BoxAnswer MessageBox(const std::string& text, const std::string& title, BoxIcon icon,
                       BoxButtons buttons) override;
  std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                      const std::string& preset) override;
  std::optional<std::string> OpenPicture(const std::string& filter) override;
  std::vector<std::string> OpenFiles() override;
  std::optional<Color> ChooseColor(Color preset) override;
  std::optional<Font> ChooseFont(const Font& preset, const FontApplied& onApply) override;
  // Counted; a message box open meanwhile (on_message_box ran it) ends as
  // closed without choosing, its scripted answer unused.
  void EndOpenBoxes() override { ++ends; }

  // A font chooser's script: the fonts the user applies in turn, then the
  // confirmed font (nothing: cancelled).
  struct FontSession {
    std::vector<Font> applied;
    std::optional<Font> result;
  };

  // What was asked, in order.
  std::vector<Box> boxes;
  std::vector<Input> inputs;
  // Answers still to give, in order.
  std::deque<BoxAnswer> box_answers;
  std::deque<std::optional<std::string>> input_answers;
  // Runs while a message box is open, as messages arriving then would.
  std::function<void()> on_message_box;
  // How often EndOpenBoxes was called.
  int ends = 0;

  std::vector<std::string> picture_filters;
  std::deque<std::optional<std::string>> picture_answers;
  // Each answer of the several-files chooser (empty: cancelled).
  std::deque<std::vector<std::string>> files_answers;
  std::vector<Color> color_presets;
  std::deque<std::optional<Color>> color_answers;
  std::vector<Font> font_presets;
  std::deque<FontSession> font_sessions;
};

}  // namespace tessaro
