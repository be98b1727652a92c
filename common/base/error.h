#pragma once
// The one error type for failures that stop a command: registry failures and
// the file failures that go to the program's general error handler. Each
// program catches it around every command it dispatches and shows the text in
// an error box.

#include <stdexcept>
#include <string>

namespace tessaro {

class TessaroError : public std::runtime_error {
 public:
  explicit TessaroError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tessaro
