#include "common/base/win32/handle.h"

#include <gtest/gtest.h>

#include <utility>

namespace tessaro {
namespace {

// Kernel events are cheap to make and tell whether they are still open.
HANDLE NewEvent() {
  return CreateEventW(nullptr, TRUE, FALSE, nullptr);
}
bool IsOpen(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != 0;
}

TEST(UniqueHandle, OwnsMovesReleasesAndCounts) {
  const long before = KernelHandle::LiveCount();
  HANDLE first = NewEvent();
  HANDLE second = NewEvent();
  {
    KernelHandle a(first);
    EXPECT_TRUE(a);
    EXPECT_EQ(KernelHandle::LiveCount(), before + 1);

    KernelHandle b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_EQ(b.get(), first);
    EXPECT_EQ(KernelHandle::LiveCount(), before + 1);

    b.reset(second);  // frees the first
    EXPECT_FALSE(IsOpen(first));
    EXPECT_TRUE(IsOpen(second));
    EXPECT_EQ(KernelHandle::LiveCount(), before + 1);

    KernelHandle c;
    c = std::move(b);
    EXPECT_EQ(c.get(), second);
    EXPECT_EQ(KernelHandle::LiveCount(), before + 1);

    HANDLE kept = c.release();
    EXPECT_EQ(kept, second);
    EXPECT_FALSE(c);
    EXPECT_EQ(KernelHandle::LiveCount(), before);
    c.reset(kept);
  }
  EXPECT_FALSE(IsOpen(second));
  EXPECT_EQ(KernelHandle::LiveCount(), before);
}

TEST(UniqueHandle, InvalidValueComesFromTheTraits) {
  struct FindTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Handle handle) { FindClose(handle); }
  };
  const UniqueHandle<FindTraits> none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.get(), INVALID_HANDLE_VALUE);
  EXPECT_EQ(UniqueHandle<FindTraits>::LiveCount(), 0);
}

}  // namespace
}  // namespace tessaro
