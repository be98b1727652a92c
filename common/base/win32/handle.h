#pragma once
// One move-only owner for every kind of Win32 handle. A kind is described by
// a traits type: the handle type, its "no handle" value and how to free it.
// Each kind counts its live handles, so tests can show that nothing leaks
// (GetGuiResources answers 0 under Wine).
//
//   using IconHandle = UniqueHandle<NullHandleTraits<HICON, &DestroyIcon>>;

#include <windows.h>

#include <atomic>
#include <utility>

namespace tessaro {

// Traits for handle kinds whose "no handle" value is null.
template <typename T, auto CloseFunction>
struct NullHandleTraits {
  using Handle = T;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle handle) { CloseFunction(handle); }
};

template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) { Track(); }
  ~UniqueHandle() { reset(); }

  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) { Track(); }
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::Invalid(); }

  // Gives up ownership without freeing.
  Handle release() {
    Handle handle = std::exchange(handle_, Traits::Invalid());
    if (handle != Traits::Invalid()) --live_;
    return handle;
  }

  // Frees the held handle (if any) and takes the new one.
  void reset(Handle handle = Traits::Invalid()) {
    Handle old = release();
    if (old != Traits::Invalid()) Traits::Close(old);
    handle_ = handle;
    Track();
  }

  // Number of handles of this kind currently owned by any UniqueHandle.
  static long LiveCount() { return live_.load(); }

 private:
  void Track() {
    if (handle_ != Traits::Invalid()) ++live_;
  }

  Handle handle_ = Traits::Invalid();
  static inline std::atomic<long> live_{0};
};

using IconHandle = UniqueHandle<NullHandleTraits<HICON, &DestroyIcon>>;
using BitmapHandle = UniqueHandle<NullHandleTraits<HBITMAP, &DeleteObject>>;
using MenuHandle = UniqueHandle<NullHandleTraits<HMENU, &DestroyMenu>>;
using WindowHandle = UniqueHandle<NullHandleTraits<HWND, &DestroyWindow>>;
using KernelHandle = UniqueHandle<NullHandleTraits<HANDLE, &CloseHandle>>;

// A FindFirstFileW search, closed with FindClose; invalid is INVALID_HANDLE_VALUE.
struct FindTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { FindClose(handle); }
};
using FindHandle = UniqueHandle<FindTraits>;

// An open file from CreateFileW; invalid is INVALID_HANDLE_VALUE.
struct FileTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { CloseHandle(handle); }
};
using FileHandle = UniqueHandle<FileTraits>;

}  // namespace tessaro
