#pragma once
// Reading our mouse event arguments from mouse messages.

#include <windows.h>
#include <windowsx.h>

#include "common/ui/mouse.h"

namespace tessaro {

inline ShiftState ShiftFromKeys(WPARAM keys) {
  ShiftState shift = 0;
  if (keys & MK_SHIFT) shift |= kShiftKey;
  if (keys & MK_CONTROL) shift |= kCtrlKey;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltKey;
  if (keys & MK_LBUTTON) shift |= kLeftHeld;
  if (keys & MK_RBUTTON) shift |= kRightHeld;
  if (keys & MK_MBUTTON) shift |= kMiddleHeld;
  return shift;
}

// The button of a button-down or button-up message; false for other messages.
inline bool MouseButtonOf(UINT message, MouseButton& button) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      button = MouseButton::Left;
      return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      button = MouseButton::Right;
      return true;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      button = MouseButton::Middle;
      return true;
    default:
      return false;
  }
}

inline bool IsButtonUp(UINT message) {
  return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

}  // namespace tessaro
