#pragma once
// Key codes passed with key events: the Windows virtual-key numbers.

namespace tessaro {

using KeyCode = unsigned;
inline constexpr KeyCode kKeyInsert = 0x2D;
inline constexpr KeyCode kKeyDelete = 0x2E;

}  // namespace tessaro
