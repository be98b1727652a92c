#include "tests/soak/heap_bytes.h"

namespace tessaro {
namespace {

// Holds a heap still for a walk: other threads wait to allocate meanwhile.
class LockedHeap {
 public:
  explicit LockedHeap(HANDLE heap) : heap_(heap), locked_(HeapLock(heap) != FALSE) {}
  ~LockedHeap() {
    if (locked_) HeapUnlock(heap_);
  }
  LockedHeap(const LockedHeap&) = delete;
  LockedHeap& operator=(const LockedHeap&) = delete;
  bool locked() const { return locked_; }

 private:
  HANDLE heap_;
  bool locked_;
};

}  // namespace

double HeapBytes::InUse() {
  DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps_.size()), heaps_.data());
  if (count > heaps_.size()) {
    heaps_.resize(count + 8);
    count = GetProcessHeaps(static_cast<DWORD>(heaps_.size()), heaps_.data());
  }
  double total = 0;
  for (DWORD h = 0; h < count && h < heaps_.size(); ++h) {
    const HANDLE heap = heaps_[h];
    const LockedHeap lock(heap);
    if (!lock.locked()) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    }
  }
  return total;
}

}  // namespace tessaro
