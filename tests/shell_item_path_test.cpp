#include <gtest/gtest.h>

#include "common/shell/item_path.h"

namespace tessaro {
namespace {

TEST(ShellItemPath, SplitsAtTheLastBackslashOrColon) {
  struct Case {
    std::string path, folder, name;
  };
  const Case cases[] = {
      {"C:\\Tools\\app.exe", "C:\\Tools\\", "app.exe"},
      {"C:\\", "C:\\", ""},
      {"C:", "C:", ""},
      {"C:app.exe", "C:", "app.exe"},
      {"C:\\Tools\\", "C:\\Tools\\", ""},
      {"notepad.exe", "", "notepad.exe"},
      {"", "", ""},
      {"\\\\server\\share\\doc.txt", "\\\\server\\share\\", "doc.txt"},
      {"http://example.org/a/b", "http:", "//example.org/a/b"},
      {"mailto:someone@example.org", "mailto:", "someone@example.org"},
      // Quotes are part of the text: the folder keeps the opening one.
      {"\"C:\\My Files\\note.txt\"", "\"C:\\My Files\\", "note.txt\""},
      {"C:\\J\xC3\xBCrgen\\\xE6\x97\xA5.txt", "C:\\J\xC3\xBCrgen\\", "\xE6\x97\xA5.txt"},
  };
  for (const auto& c : cases) {
    const ItemPath parts = SplitItemPath(c.path);
    EXPECT_EQ(parts.folder, c.folder) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
  }
}

TEST(ShellItemPath, WildcardIsAStarOrAQuestionMark) {
  EXPECT_TRUE(HasWildcard("*.txt"));
  EXPECT_TRUE(HasWildcard("file?.doc"));
  EXPECT_FALSE(HasWildcard("file.doc"));
  EXPECT_FALSE(HasWildcard(""));
}

}  // namespace
}  // namespace tessaro
