#pragma once
// Colours as Windows colour values: 0x00BBGGRR for a plain colour, or
// 0x80000000 + a system colour index for a colour the desktop scheme decides.

#include <cstdint>

namespace tessaro {

using Color = std::uint32_t;

inline constexpr Color kSystemColorFlag = 0x80000000u;

inline constexpr Color kColorBlack = 0x000000;
inline constexpr Color kColorWhite = 0xFFFFFF;
inline constexpr Color kColorWindow = kSystemColorFlag + 5;
inline constexpr Color kColorWindowText = kSystemColorFlag + 8;
inline constexpr Color kColorBtnFace = kSystemColorFlag + 15;
inline constexpr Color kColorBtnShadow = kSystemColorFlag + 16;
inline constexpr Color kColorGrayText = kSystemColorFlag + 17;
inline constexpr Color kColorBtnText = kSystemColorFlag + 18;
inline constexpr Color kColorBtnHighlight = kSystemColorFlag + 20;

inline constexpr bool IsSystemColor(Color color) {
  return (color & kSystemColorFlag) != 0;
}

}  // namespace tessaro
