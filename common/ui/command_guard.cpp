#include "common/ui/command_guard.h"

#include "common/base/error.h"

namespace tessaro {

void CommandGuard::Run(const std::function<void()>& command) {
  try {
    command();
  } catch (const TessaroError& error) {
    dialogs_.MessageBox(error.what(), title_, BoxIcon::Error, BoxButtons::Ok);
  }
}

}  // namespace tessaro
