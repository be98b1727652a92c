#include "common/ui/picture_resample.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

constexpr std::uint32_t kClear = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

TEST(PictureResampleTest, SameSizeKeepsEveryPixel) {
  const std::vector<std::uint32_t> picture{kRed, kClear, kBlue, 0x123456};
  EXPECT_EQ(ResamplePicture(picture, {2, 2}, {2, 2}, kClear), picture);
}

TEST(PictureResampleTest, HalvingAveragesEachBlockOfFour) {
  // 4 x 2: a red-blue block beside a block of four greys.
  const std::vector<std::uint32_t> picture{kRed, kBlue, 0x101010, 0x101010,  //
                                           kBlue, kRed, 0x101010, 0x101010};
  EXPECT_EQ(ResamplePicture(picture, {4, 2}, {2, 1}, kClear), (std::vector<std::uint32_t>{0x800080, 0x101010}));
}

TEST(PictureResampleTest, OneAndAHalfTimesSpreadsTheMiddlePixelOverTwo) {
  // 2 pixels to 3: the middle result pixel covers half of each.
  const std::vector<std::uint32_t> picture{0x000000, 0x0000FE};
  EXPECT_EQ(ResamplePicture(picture, {2, 1}, {3, 1}, kClear), (std::vector<std::uint32_t>{0x000000, 0x00007F, 0x0000FE}));
}

TEST(PictureResampleTest, TransparentPixelsStayExactAndLeaveNoFringe) {
  // One opaque pixel among three clear ones: halved, the block is mostly
  // clear, so it stays clear; doubled, each pixel keeps its own colour.
  const std::vector<std::uint32_t> picture{kRed, kClear, kClear, kClear};
  EXPECT_EQ(ResamplePicture(picture, {2, 2}, {1, 1}, kClear), (std::vector<std::uint32_t>{kClear}));
  // Red over half: the shape's colour, not pink blended with the clear white.
  const std::vector<std::uint32_t> half{kRed, kClear, kRed, kRed};
  EXPECT_EQ(ResamplePicture(half, {2, 2}, {1, 1}, kClear), (std::vector<std::uint32_t>{kRed}));
  const std::vector<std::uint32_t> doubled = ResamplePicture(picture, {2, 2}, {4, 4}, kClear);
  EXPECT_EQ(doubled[0], kRed);
  EXPECT_EQ(doubled[5], kRed);
  EXPECT_EQ(doubled[2], kClear);
  EXPECT_EQ(doubled[15], kClear);
}

TEST(PictureResampleTest, AShapePixelAveragingToTheTransparentColourStaysVisible) {
  // The two average to 0xFFFFFD, the transparent colour: one step off it instead.
  const std::vector<std::uint32_t> picture{0xFFFFFC, 0xFFFFFE};
  EXPECT_EQ(ResamplePicture(picture, {2, 1}, {1, 1}, 0xFFFFFD), (std::vector<std::uint32_t>{0xFFFFFC}));
}

TEST(PictureResampleTest, EmptyOrShortInputGivesNoPixels) {
  const std::vector<std::uint32_t> picture{kRed, kBlue};
  EXPECT_TRUE(ResamplePicture(picture, {0, 1}, {2, 2}, kClear).empty());
  EXPECT_TRUE(ResamplePicture(picture, {2, 1}, {0, 3}, kClear).empty());
  EXPECT_TRUE(ResamplePicture(picture, {2, 2}, {4, 4}, kClear).empty());
}

}  // namespace
}  // namespace tessaro
