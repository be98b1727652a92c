#pragma once
// Mouse buttons and the shift state passed with mouse events.

namespace tessaro {

enum class MouseButton { Left, Right, Middle };

// The mouse pointer shown over a control.
enum class Cursor { Default, Hand };

// A set of the keys and mouse buttons held during a mouse event.
using ShiftState = unsigned;
inline constexpr ShiftState kShiftKey = 1;
inline constexpr ShiftState kAltKey = 2;
inline constexpr ShiftState kCtrlKey = 4;
inline constexpr ShiftState kLeftHeld = 8;
inline constexpr ShiftState kRightHeld = 16;
inline constexpr ShiftState kMiddleHeld = 32;

}  // namespace tessaro
