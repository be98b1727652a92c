#pragma once
// The number of kernel handles this process holds, as the system counts them.

#include <optional>
#include <vector>

namespace tessaro {

struct HandleCount {
  long count;
  const char* source;  // which count the platform answered
};

class ProcessHandleCounter {
 public:
  // GetProcessHandleCount; where that answers 0 (Wine), this process's
  // entries in the system's handle table. Nothing when neither answers. The
  // table's buffer is kept for the next count, so that counting does not
  // move the memory figures measured beside it.
  std::optional<HandleCount> Count();

 private:
  std::optional<long> EntriesInHandleTable();

  std::vector<char> table_ = std::vector<char>(64 * 1024);
};

}  // namespace tessaro
