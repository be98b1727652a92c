#pragma once
// The one error handler: every command a program runs from an event (mouse,
// menu, timer, paint, close) runs through Run, which catches TessaroError and
// shows its text in an error box; the command stops there.

#include <functional>
#include <string>

#include "common/base/error.h"
#include "common/ui/dialogs.h"

namespace tessaro {

class CommandGuard {
 public:
  explicit CommandGuard(Dialogs& dialogs) : dialogs_(dialogs) {}

  // Title of the error box (the program's name).
  void set_title(std::string title) { title_ = std::move(title); }
  const std::string& title() const { return title_; }

  void Run(const std::function<void()>& command);
  // Shows error in the error box, for a command that goes on after it.
  void Report(const TessaroError& error);

 private:
  Dialogs& dialogs_;
  std::string title_;
};

}  // namespace tessaro
