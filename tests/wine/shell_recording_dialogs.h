#pragma once
// A Dialogs double for the shell helper tests under Wine: records every
// message box and answers OK.

#include <optional>
#include <string>
#include <vector>

#include "common/ui/dialogs.h"

namespace tessaro {

class ShellRecordingDialogs : public Dialogs {
 public:
  struct Box {
    std::string text;
    std::string title;
    BoxIcon icon;
    BoxButtons buttons;
  };

  BoxAnswer MessageBox(const std::string& text, const std::string& title, BoxIcon icon,
                       BoxButtons buttons) override {
    boxes.push_back({text, title, icon, buttons});
    return BoxAnswer::Ok;
  }

  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }

  std::vector<Box> boxes;
};

}  // namespace tessaro
