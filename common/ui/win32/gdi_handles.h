#pragma once
// Owners for the GDI handle kinds the GUI layer uses, each counted like the
// handle kinds in common/base/win32/handle.h, plus the scoped GDI states: a
// device context borrowed from a window or the screen, a paint session, and
// an object selected into a device context.

#include <windows.h>

#include "common/base/win32/handle.h"

namespace tessaro {

using FontHandle = UniqueHandle<NullHandleTraits<HFONT, &DeleteObject>>;
using BrushHandle = UniqueHandle<NullHandleTraits<HBRUSH, &DeleteObject>>;
using MemoryDc = UniqueHandle<NullHandleTraits<HDC, &DeleteDC>>;

// Counts the live instances of a scoped GDI state type.
template <typename T>
class LiveCounted {
 public:
  static long LiveCount() { return live_; }

 protected:
  LiveCounted() { ++live_; }
  ~LiveCounted() { --live_; }

 private:
  static inline long live_ = 0;
};

// GetDC / ReleaseDC; a null window is the screen.
class WindowDc : public LiveCounted<WindowDc> {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// BeginPaint / EndPaint.
class PaintSession : public LiveCounted<PaintSession> {
 public:
  explicit PaintSession(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintSession() { EndPaint(window_, &paint_); }
  PaintSession(const PaintSession&) = delete;
  PaintSession& operator=(const PaintSession&) = delete;
  HDC get() const { return dc_; }
  // The part of the window to paint.
  const RECT& area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// Selects a GDI object into a device context and puts the previous one back.
class SelectedObject : public LiveCounted<SelectedObject> {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
  ~SelectedObject() {
    if (previous_) SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A memory device context, compatible with another one (null: the screen),
// with a bitmap selected into it.
class BitmapDc {
 public:
  BitmapDc(HDC compatibleWith, HBITMAP bitmap)
      : dc_(CreateCompatibleDC(compatibleWith)), selected_(dc_.get(), bitmap) {}
  HDC get() const { return dc_.get(); }

 private:
  MemoryDc dc_;
  SelectedObject selected_;
};

}  // namespace tessaro
