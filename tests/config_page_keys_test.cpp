// The page keys of the configuration window (Ctrl+Tab and the others): each
// shows the next or previous page in the left bar's order, round the ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/doubles/config_world.h"

namespace tessaro {
namespace {

struct PageKeyCase {
  const char* name;
  std::vector<int> steps;
  std::vector<std::string> pages;  // the shown page after each step
};

TEST(ConfigPageKeys, StepThroughThePagesInBarOrder) {
  const PageKeyCase cases[] = {
      {"forward round the end", {1, 1, 1, 1}, {"Folders", "Icons", "Clipboard", "Appearance"}},
      {"backward round the start", {-1, -1, -1, -1}, {"Clipboard", "Icons", "Folders", "Appearance"}},
      {"there and back", {1, -1, -1, 1}, {"Folders", "Appearance", "Clipboard", "Appearance"}},
  };
  for (const PageKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigWorld world;
    TFormConfig& config = world.Start();
    ASSERT_TRUE(config.form().takes_page_keys());
    ASSERT_EQ(config.notebook().active_page(), "Appearance");
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      config.form().RaisePageKey(c.steps[i]);
      EXPECT_EQ(config.notebook().active_page(), c.pages[i]) << "after step " << i;
    }
  }
}

// A page made when first shown is made by the page key that shows it, as
// by a click on its page button; the others wait.
TEST(ConfigPageKeys, CompleteThePagesFirst) {
  ConfigWorld world;
  world.pagesAfterShow = true;
  TFormConfig& config = world.Start();
  ASSERT_EQ(config.folders, nullptr);
  config.form().RaisePageKey(1);
  ASSERT_NE(config.folders, nullptr);
  EXPECT_TRUE(config.PageFolders->visible());
  EXPECT_FALSE(config.PageAppearance->visible());
  EXPECT_EQ(config.icons, nullptr);
  config.form().RaisePageKey(-2);
  ASSERT_NE(config.clipboard, nullptr);
  EXPECT_TRUE(config.PageClipboard->visible());
  EXPECT_EQ(config.icons, nullptr);
}

}  // namespace
}  // namespace tessaro
