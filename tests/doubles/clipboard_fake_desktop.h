#pragma once
// A ClipboardDesktop double: a scripted Unicode clipboard that reads like
// the Win32 one (through a buffer, up to the first NUL, empty while another
// program holds it), a fixed regional clock, a settable viewer command and
// scripted save dialogs that record what was asked.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel/clipboard/clipboard_desktop.h"

namespace tessaro {

class FakeClipboardDesktop : public ClipboardDesktop {
 public:
  bool HasText() override { return text.has_value(); }
  ClipboardText ReadText(std::size_t bufferSize) override {
    buffer_sizes.push_back(bufferSize);
    if (!text || held_by_other_program) return {};
    return TakeClipboardText(*text, bufferSize);
  }
  RegionalNow Now() override { return now; }
  std::string ViewerCommand() override { return viewer; }
  std::optional<std::string> AskSaveName(bool askOverwrite) override {
    save_asks.push_back(askOverwrite);
    if (save_answers.empty()) {
      ADD_FAILURE() << "unscripted save dialog";
      return std::nullopt;
    }
    std::optional<std::string> answer = save_answers.front();
    save_answers.pop_front();
    if (on_save_dialog) on_save_dialog();
    return answer;
  }

  // The clipboard's Unicode text; nothing for no text.
  std::optional<std::u16string> text;
  bool held_by_other_program = false;
  RegionalNow now{"15.12.2026", "13:04:05"};
  std::string viewer;
  // Answers of the save dialogs still to come; nothing is a cancel.
  std::deque<std::optional<std::string>> save_answers;
  // Runs while a save dialog is open, to simulate what the user does meanwhile.
  std::function<void()> on_save_dialog;

  std::vector<std::size_t> buffer_sizes;
  std::vector<bool> save_asks;  // askOverwrite of each dialog
};

}  // namespace tessaro
