#pragma once
// Modal dialogs the programs show. The Win32 backend shows the real boxes;
// tests script the answers and record what was asked.

#include <optional>
#include <string>

namespace tessaro {

enum class BoxIcon { None, Information, Warning, Error, Question };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A message box over the program's main window; answers the button pressed
  // (closing a box without choosing counts as Cancel, or No for Yes/No boxes).
  virtual BoxAnswer MessageBox(const std::string& text, const std::string& title, BoxIcon icon,
                               BoxButtons buttons) = 0;

  // A one-line input box with a prompt and a preset text; empty when cancelled.
  virtual std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                              const std::string& preset) = 0;
};

}  // namespace tessaro
