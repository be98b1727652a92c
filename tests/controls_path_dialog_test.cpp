#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "config/controls/path_dialog.h"
#include "tests/doubles/controls_folder_browser.h"
#include "tests/doubles/ui_dialogs.h"

namespace tessaro {
namespace {

class PathDialogTest : public ::testing::Test {
 protected:
  ScriptedFolderBrowser browser_;
  ScriptedDialogs dialogs_;
  TPathDialog dialog_{browser_, dialogs_, 42, "Tessaro Configuration"};
};

TEST_F(PathDialogTest, DirectoryIsStoredWithoutAFinalBackslash) {
  struct Case {
    std::string written;
    std::string stored;
  };
  const Case cases[] = {
      {"C:\\Temp\\", "C:\\Temp"},
      {"C:\\Temp", "C:\\Temp"},
      {"C:\\", "C:"},
      {"", "C:\\Work"},
      {"relative\\dir\\\\", "relative\\dir\\"},
  };
  for (const Case& c : cases) {
    dialog_.SetDirectory(c.written);
    EXPECT_EQ(dialog_.Directory(), c.stored) << c.written;
  }
  EXPECT_TRUE(browser_.window.selected.empty()) << "nothing is selected while closed";
}

TEST_F(PathDialogTest, OpeningSelectsTheDirectoryShowsTheStatusAndFiresOnShow) {
  dialog_.Title = "Add links from a folder";
  dialog_.ShowStatus = true;
  dialog_.RootItem = TRootItem::riDesktop;
  dialog_.SetDirectory("D:\\Programs\\");
  dialog_.SetStatusText("Pick a folder");
  std::vector<std::string> shown;
  dialog_.OnShow = [&](TPathDialog& sender) {
    shown.push_back(sender.Directory());
    sender.SetStatusText("Scanning");
    sender.SetDirectory("E:\\Other\\");
  };
  browser_.choice = "E:\\Other";
  EXPECT_TRUE(dialog_.Execute());
  ASSERT_EQ(browser_.requests.size(), 1u);
  EXPECT_EQ(browser_.requests[0].owner, 42u);
  EXPECT_EQ(browser_.requests[0].title, "Add links from a folder");
  EXPECT_EQ(browser_.requests[0].root, TRootItem::riDesktop);
  EXPECT_TRUE(browser_.requests[0].showStatus);
  EXPECT_EQ(shown, (std::vector<std::string>{"D:\\Programs"}));
  EXPECT_EQ(browser_.window.selected, (std::vector<std::string>{"D:\\Programs", "E:\\Other"}));
  EXPECT_EQ(browser_.window.status, (std::vector<std::string>{"Pick a folder", "Scanning"}));
  EXPECT_EQ(dialog_.Directory(), "E:\\Other");

  dialog_.SetStatusText("closed");
  dialog_.SetDirectory("F:\\");
  EXPECT_EQ(browser_.window.status.size(), 2u) << "the closed dialog forgets its window";
  EXPECT_EQ(browser_.window.selected.size(), 2u);
}

TEST_F(PathDialogTest, WithoutStatusLineTheTextIsOnlyStored) {
  dialog_.SetStatusText("kept");
  dialog_.Execute();
  EXPECT_TRUE(browser_.window.status.empty());
  EXPECT_EQ(dialog_.StatusText(), "kept");
  EXPECT_EQ(browser_.window.selected, (std::vector<std::string>{"C:\\Work"}))
      << "an empty directory opens at the current one";
}

TEST_F(PathDialogTest, SelectionsReachOnSelect) {
  browser_.selections = {"C:\\One", "", "C:\\Two"};
  std::vector<std::string> seen;
  dialog_.OnSelect = [&](TPathDialog&, const std::string& path) { seen.push_back(path); };
  dialog_.Execute();
  EXPECT_EQ(seen, browser_.selections);
}

TEST_F(PathDialogTest, CancelKeepsTheDirectoryItHadWhileBrowsing) {
  dialog_.SetDirectory("C:\\Start");
  dialog_.OnShow = [](TPathDialog& sender) { sender.SetDirectory("C:\\Moved"); };
  EXPECT_FALSE(dialog_.Execute());
  EXPECT_EQ(dialog_.Directory(), "C:\\Moved");
}

TEST_F(PathDialogTest, AFailingHandlerIsShownAndBrowsingGoesOn) {
  browser_.selections = {"C:\\One", "C:\\Two"};
  browser_.choice = "C:\\Two";
  int selects = 0;
  dialog_.OnShow = [](TPathDialog&) { throw TessaroError("show failed"); };
  dialog_.OnSelect = [&](TPathDialog&, const std::string&) {
    ++selects;
    throw std::runtime_error("select failed");
  };
  EXPECT_TRUE(dialog_.Execute());
  EXPECT_EQ(selects, 2);
  ASSERT_EQ(dialogs_.boxes.size(), 3u);
  EXPECT_EQ(dialogs_.boxes[0].text, "show failed");
  EXPECT_EQ(dialogs_.boxes[1].text, "select failed");
  EXPECT_EQ(dialogs_.boxes[0].title, "Tessaro Configuration");
  EXPECT_EQ(dialogs_.boxes[0].icon, BoxIcon::None);
}

}  // namespace
}  // namespace tessaro
