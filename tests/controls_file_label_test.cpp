#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/controls/file_label.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

// The headless canvas measures every character of 8-point text 6 pixels wide.
constexpr int kCharWidth = 6;
const std::string kPath = "C:\\Windows\\System\\file.bmp";

class FileLabelTest : public ::testing::Test {
 protected:
  std::unique_ptr<TFileLabel> MakeLabel(int widthInPixels, TDirection direction) {
    auto label = ui_.Create<TFileLabel>(*form_);
    label->SetBounds(10, 10, widthInPixels, 13);
    label->SetDirection(direction);
    label->SetFileName(kPath);
    return label;
  }

  HeadlessUi ui_;
  std::unique_ptr<Form> form_ = ui_.CreateForm({.caption = "Tessaro", .width = 400, .height = 300});
};

TEST_F(FileLabelTest, SplitsAtEverySeparator) {
  struct Case {
    std::string fileName;
    std::string separator;
    std::vector<std::string> parts;
    bool hasDrive;
  };
  const Case cases[] = {
      {kPath, "\\", {"C:", "Windows", "System", "file.bmp"}, true},
      {"C:\\", "\\", {"C:", ""}, true},
      {"file.bmp", "\\", {"file.bmp"}, false},
      {"", "\\", {""}, false},
      {"\\\\server\\share\\file.txt", "\\", {"", "", "server", "share", "file.txt"}, false},
      {":\\dir", "\\", {":", "dir"}, false},
      {"AB:\\x", "\\", {"AB:", "x"}, true},
      {"C:/a/b", "/", {"C:", "a", "b"}, true},
      {"a::b::c", "::", {"a", "b", "c"}, false},
      {"C:\\a", "", {"C:\\a"}, false},
  };
  for (const Case& c : cases) {
    auto label = ui_.Create<TFileLabel>(*form_);
    label->SetSeparator(c.separator);
    label->SetFileName(c.fileName);
    EXPECT_EQ(label->Parts(), c.parts) << c.fileName << " / " << c.separator;
    EXPECT_EQ(label->HasDrive(), c.hasDrive) << c.fileName;
  }
}

// Widths in characters of 6 pixels: the whole path is 26, drive + "...\" +
// last is 15, "...\" + last is 12.
TEST_F(FileLabelTest, LaysTheCaptionOutByWidthAndDirection) {
  struct Case {
    int widthInChars;
    TDirection direction;
    std::string caption;
  };
  const Case cases[] = {
      {40, TDirection::drFromLeft, kPath},
      {26, TDirection::drFromLeft, kPath},
      {26, TDirection::drFromRight, kPath},
      {25, TDirection::drFromLeft, "C:\\...\\System\\file.bmp"},
      {22, TDirection::drFromLeft, "C:\\...\\System\\file.bmp"},
      {21, TDirection::drFromLeft, "C:\\...\\file.bmp"},
      {25, TDirection::drFromRight, "C:\\Windows\\...\\file.bmp"},
      {23, TDirection::drFromRight, "C:\\Windows\\...\\file.bmp"},
      {22, TDirection::drFromRight, "C:\\...\\file.bmp"},
      {16, TDirection::drFromLeft, "C:\\...\\file.bmp"},
      {15, TDirection::drFromLeft, "...\\file.bmp"},
      {15, TDirection::drFromRight, "...\\file.bmp"},
      {13, TDirection::drFromLeft, "...\\file.bmp"},
      {12, TDirection::drFromLeft, "file.bmp"},
      {3, TDirection::drFromRight, "file.bmp"},
      {0, TDirection::drFromLeft, "file.bmp"},
  };
  for (const Case& c : cases) {
    auto label = MakeLabel(c.widthInChars * kCharWidth, c.direction);
    EXPECT_EQ(label->caption(), c.caption) << c.widthInChars << " characters";
  }
}

TEST_F(FileLabelTest, PathWithoutDriveKeepsItsLeadingEmptyParts) {
  auto label = ui_.Create<TFileLabel>(*form_);
  label->SetBounds(0, 0, 22 * kCharWidth, 13);
  label->SetFileName("\\\\server\\share\\docs\\a.txt");  // 25 characters
  EXPECT_EQ(label->caption(), "...\\share\\docs\\a.txt");
  label->SetDirection(TDirection::drFromRight);
  EXPECT_EQ(label->caption(), "\\\\server\\...\\a.txt");
}

TEST_F(FileLabelTest, LaysOutAgainOnEveryChange) {
  auto label = MakeLabel(22 * kCharWidth, TDirection::drFromLeft);
  EXPECT_EQ(label->caption(), "C:\\...\\System\\file.bmp");
  label->SetDirection(TDirection::drFromRight);
  EXPECT_EQ(label->caption(), "C:\\...\\file.bmp");
  label->set_width(40 * kCharWidth);
  EXPECT_EQ(label->caption(), kPath);
  label->SetBounds(0, 0, 13 * kCharWidth, 13);
  EXPECT_EQ(label->caption(), "...\\file.bmp");
  label->SetSeparator("/");
  EXPECT_EQ(label->Parts().size(), 1u);
  EXPECT_EQ(label->caption(), kPath) << "one part, too wide with the ellipsis: shown alone";
  Font bold = label->font();
  bold.bold = true;  // 7 pixels a character: 26 no longer fit in 156 pixels
  label->SetSeparator("\\");
  label->SetDirection(TDirection::drFromLeft);
  label->set_width(26 * kCharWidth);
  EXPECT_EQ(label->caption(), kPath);
  label->set_font(bold);
  EXPECT_EQ(label->caption(), "C:\\...\\System\\file.bmp");
  label->SetFileName("");
  EXPECT_EQ(label->caption(), "");
  EXPECT_EQ(label->width(), 26 * kCharWidth) << "the label keeps its width";
}

}  // namespace
}  // namespace tessaro
