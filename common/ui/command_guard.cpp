#include "common/ui/command_guard.h"

namespace tessaro {

void CommandGuard::Run(const std::function<void()>& command) {
  try {
    command();
  } catch (const TessaroError& error) {
    Report(error);
  }
}

void CommandGuard::Report(const TessaroError& error) {
  dialogs_.MessageBox(error.what(), title_, BoxIcon::Error, BoxButtons::Ok);
}

}  // namespace tessaro
