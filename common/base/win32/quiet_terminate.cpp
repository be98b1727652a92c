// A program without a console has nowhere to print why it ended. When an
// exception escapes, the runtime's default handler would print the exception's
// type to the missing console and then abort; this one aborts at once, which
// keeps the runtime's name demangler (about 46 KB) out of the programs.
// Linked into each program directly, so it replaces the runtime's handler.

#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
  std::abort();
}

}  // namespace __gnu_cxx
