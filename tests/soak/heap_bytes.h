#pragma once
// The bytes held in this process's heaps: the sum of every allocated block
// in every heap, to the byte, whoever allocated it.

#include <windows.h>

#include <vector>

namespace tessaro {

class HeapBytes {
 public:
  // Keeps its list of heaps for the next count, so that counting allocates
  // nothing once the list is large enough.
  double InUse();

 private:
  std::vector<HANDLE> heaps_;
};

}  // namespace tessaro
