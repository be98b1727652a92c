#include "common/shell/shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/doubles/shell_fake_platform.h"
#include "tests/doubles/ui_dialogs.h"

namespace tessaro {
namespace {

using ::testing::ElementsAre;

class ShellTest : public ::testing::Test {
 protected:
  ShellFakePlatform platform;
  ScriptedDialogs dialogs;
  Shell shell{platform, dialogs, "Tessaro"};
};

TEST_F(ShellTest, ExecuteItemPassesFileDirectoryAndParameters) {
  struct Case {
    std::string path, parameters;
    std::string file, directory, passedParameters;
  };
  const Case cases[] = {
      // A program inside a folder runs in that folder.
      {"C:\\Tools\\app.exe", "-x", "C:\\Tools\\app.exe", "C:\\Tools\\", "-x"},
      // A drive root opens the drive itself, without directory or parameters.
      {"C:\\", "-x", "C:\\", "", ""},
      {"D:", "", "D:", "", ""},
      {"C:\\Tools\\", "-x", "C:\\Tools\\", "", ""},
      {"notepad.exe", "", "notepad.exe", "", ""},
      {"", "-x", "", "", ""},
      {"\"C:\\My Files\\note.txt\"", "", "\"C:\\My Files\\note.txt\"", "\"C:\\My Files\\", ""},
      {"http://example.org/", "", "http://example.org/", "http:", ""},
  };
  for (const auto& c : cases) {
    platform.opens.clear();
    EXPECT_TRUE(shell.ExecuteItem(77, "open", c.path, c.parameters)) << c.path;
    ASSERT_EQ(platform.opens.size(), 1u);
    const ShellOpenRequest& request = platform.opens[0];
    EXPECT_EQ(request.owner, 77u);
    EXPECT_EQ(request.verb, "open");
    EXPECT_EQ(request.file, c.file) << c.path;
    EXPECT_EQ(request.directory, c.directory) << c.path;
    EXPECT_EQ(request.parameters, c.passedParameters) << c.path;
  }
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ShellTest, ExecuteItemShowsTheShellFailureAndAnswersFalse) {
  platform.openResult = 31;
  EXPECT_FALSE(shell.ExecuteItem(0, "explore", "C:\\a.xyz", ""));
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "There is no application associated with the given filename extension");
  EXPECT_EQ(dialogs.boxes[0].title, "Tessaro");
  EXPECT_EQ(dialogs.boxes[0].icon, BoxIcon::None);
  EXPECT_EQ(dialogs.boxes[0].buttons, BoxButtons::Ok);
  EXPECT_EQ(platform.opens.at(0).verb, "explore");
}

TEST_F(ShellTest, ExecuteItemAnswersTrueSilentlyForOtherResults) {
  for (std::intptr_t result : {1, 4, 6, 7, 9, 10, 12, 25, 33, 42}) {
    platform.openResult = result;
    EXPECT_TRUE(shell.ExecuteItem(0, "open", "C:\\a.txt", "")) << result;
  }
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ShellTest, StartProgramSetsTheStartFlagsAndShowCommand) {
  for (bool hidden : {false, true}) {
    platform.starts.clear();
    EXPECT_TRUE(shell.StartProgram("\"C:\\Tessaro\\config.exe\" /about", hidden, false));
    ASSERT_EQ(platform.starts.size(), 1u);
    EXPECT_EQ(platform.starts[0].commandLine, "\"C:\\Tessaro\\config.exe\" /about");
    EXPECT_TRUE(platform.starts[0].useShowWindow);
    EXPECT_TRUE(platform.starts[0].forceOnFeedback);
    EXPECT_EQ(platform.starts[0].hidden, hidden);
  }
}

TEST_F(ShellTest, StartProgramWaitsForIdleThenExitAndClosesBeforeAnswering) {
  EXPECT_TRUE(shell.StartProgram("config.exe", false, true));
  EXPECT_THAT(platform.log, ElementsAre("start", "wait idle", "wait exit", "close"));
}

TEST_F(ShellTest, StartProgramWithoutWaitOnlyCloses) {
  EXPECT_TRUE(shell.StartProgram("notepad.exe \"a.txt\"", false, false));
  EXPECT_THAT(platform.log, ElementsAre("start", "close"));
}

TEST_F(ShellTest, StartProgramThatFailsAnswersFalseQuietly) {
  platform.processCreated = false;
  EXPECT_FALSE(shell.StartProgram("missing.exe", false, true));
  EXPECT_THAT(platform.log, ElementsAre("start"));
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ShellTest, IconAndItemMenuComeFromThePlatform) {
  EXPECT_EQ(shell.ExtractItemIcon("C:\\missing.exe", 0), nullptr);
  platform.iconSize = 32;
  const auto icon = shell.ExtractItemIcon("C:\\a.exe", 0);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 32);
  platform.menuResult = true;
  EXPECT_TRUE(shell.ShowItemMenu("C:\\a.exe", 5, {10, 20}));
  EXPECT_THAT(platform.log,
              ElementsAre("icon C:\\missing.exe 0", "icon C:\\a.exe 0", "menu C:\\a.exe 5 10,20"));
}

}  // namespace
}  // namespace tessaro
