// Files and folders dropped on the panel: the name split, the folder question
// and its three answers, and the one save per drop.

#include <gtest/gtest.h>

#include <algorithm>

#include "panel/components/file_drag.h"
#include "tests/doubles/panel_fixture.h"

namespace tessaro {
namespace {

TEST(FileDragSplitTest, NamePartAfterTheLastBackslashExtensionAfterItsFirstDot) {
  const struct {
    const char* full;
    const char* name;
    const char* extension;
  } cases[] = {
      {"C:\\Tools\\editor.exe", "editor.exe", "exe"},
      {"C:\\Docs\\report.2024.txt", "report.2024.txt", "2024.txt"},
      {"C:\\Docs\\archive.tar.gz", "archive.tar.gz", "tar.gz"},
      {"C:\\Tools\\README", "README", ""},
      {"C:\\my.folder\\README", "README", ""},  // dots before the last "\" do not count
      {"notes.txt", "notes.txt", "txt"},        // no "\": the whole name
      {"C:\\", "", ""},                         // a drive root has no name part
      {"C:\\Docs\\.profile", ".profile", "profile"},
      {"C:\\Docs\\name.", "name.", ""},
  };
  for (const auto& c : cases) {
    const DroppedNameParts parts = SplitDroppedName(c.full);
    EXPECT_EQ(parts.nameOnly, c.name) << c.full;
    EXPECT_EQ(parts.extension, c.extension) << c.full;
  }
  const std::string longName = "C:\\" + std::string(300, 'a') + ".txt";
  EXPECT_EQ(SplitDroppedName(longName).nameOnly, std::string(300, 'a') + ".txt");
}

struct PanelDropTest : testing::Test {
  PanelDropTest() {
    f.Start();
    f.registry.ClearLog();
  }
  void Drop(const std::vector<std::string>& names) { f.form().RaiseDrop(names); }
  std::vector<ListEntry> ActiveLinks() { return f.strips->Lists().groups.at(0).links; }
  int Saves() const {
    const auto& log = f.registry.Log();
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [](const std::string& e) { return e.find("Version=") != e.npos; }));
  }

  PanelFixture f;
};

TEST_F(PanelDropTest, FilesBecomeLinksInDeliveredOrderWithOneSave) {
  EXPECT_TRUE(f.form().accept_drops());
  f.strips->calls.clear();
  Drop({"C:\\a\\one.exe", "C:\\b\\archive.tar.gz", "C:\\c\\README", "C:\\"});
  EXPECT_EQ(ActiveLinks(), (std::vector<ListEntry>{{"one.exe", "C:\\a\\one.exe"},
                                                   {"archive.tar.gz", "C:\\b\\archive.tar.gz"},
                                                   {"README", "C:\\c\\README"},
                                                   {"C:\\", "C:\\"}}));
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "NumItems"), "4");
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "Nam4"), "C:\\");
  EXPECT_EQ(f.strips->calls, (std::vector<std::string>{"CreateAllLinks"}));  // buttons after the save
  EXPECT_TRUE(f.ui.dialogs_.boxes.empty());
}

TEST_F(PanelDropTest, AFolderIsAskedAboutWithItsThreeAnswers) {
  f.strips->folders = {"C:\\Docs", "D:\\Music\\Jazz", "E:\\Skip"};
  f.ui.dialogs_.box_answers = {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel};
  f.ui.dialogs_.input_answers = {std::string("Documents of mine")};
  Drop({"C:\\Docs", "D:\\Music\\Jazz", "E:\\Skip", "C:\\x.txt"});

  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 3u);
  const auto& box = f.ui.dialogs_.boxes[0];
  EXPECT_EQ(box.text, "C:\\Docs:\rPack yes\rPack no\rPack cancel\r");
  EXPECT_EQ(box.title, "Tessaro");
  EXPECT_EQ(box.buttons, BoxButtons::YesNoCancel);
  EXPECT_EQ(f.ui.application_.brought_to_front, 3);
  ASSERT_EQ(f.ui.dialogs_.inputs.size(), 1u);
  EXPECT_EQ(f.ui.dialogs_.inputs[0].title, "C:\\Docs:");
  EXPECT_EQ(f.ui.dialogs_.inputs[0].prompt, "Pack caption (10):");
  EXPECT_EQ(f.ui.dialogs_.inputs[0].preset, "Docs");

  // Yes: a folder button with the first ten characters, its blank kept.
  EXPECT_EQ(f.strips->Lists().folders, (std::vector<ListEntry>{{"Documents ", "C:\\Docs"}}));
  // No: a link named after the folder; Cancel: nothing.
  EXPECT_EQ(ActiveLinks(), (std::vector<ListEntry>{{"Jazz", "D:\\Music\\Jazz"}, {"x.txt", "C:\\x.txt"}}));
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(f.tree.Text("Dirs", "Nam1"), "Documents ");
}

TEST_F(PanelDropTest, ACancelledCaptionBoxGivesTheFolderName) {
  f.strips->folders = {"C:\\Work\\Projects"};
  f.ui.dialogs_.box_answers = {BoxAnswer::Yes};
  f.ui.dialogs_.input_answers = {std::nullopt};
  Drop({"C:\\Work\\Projects"});
  EXPECT_EQ(f.strips->Lists().folders, (std::vector<ListEntry>{{"Projects", "C:\\Work\\Projects"}}));
}

TEST_F(PanelDropTest, WithoutAnActiveGroupFilesAreSkipped) {
  PanelFixture g;
  g.tree.SetText("Groups", "LastActiveGroup", "0");
  g.Start();
  g.strips->Clear();  // no group active, as between deleting it and the rebuild
  g.form().RaiseDrop({"C:\\a.exe"});
  EXPECT_TRUE(g.strips->Lists().groups.empty());
  EXPECT_TRUE(g.ui.dialogs_.boxes.empty());
}

TEST_F(PanelDropTest, NoDropsReachAFormThatDoesNotTakeThem) {
  f.panel->FileDrag().SetEnableDrop(false);
  EXPECT_FALSE(HeadlessUi::PeerOf(f.form()).accepts_drops);
  Drop({"C:\\a.exe"});
  EXPECT_TRUE(ActiveLinks().empty());
  f.panel->FileDrag().SetEnableDrop(true);
  EXPECT_TRUE(HeadlessUi::PeerOf(f.form()).accepts_drops);
}

// A close chosen while the folder question waits ends the drop: nothing is
// saved over the close's own save.
TEST_F(PanelDropTest, APanelClosedDuringTheQuestionEndsTheDrop) {
  f.strips->folders = {"C:\\Docs"};
  f.ui.dialogs_.box_answers = {BoxAnswer::Yes};
  f.ui.dialogs_.on_message_box = [this] { f.form().Close(); };
  Drop({"C:\\Docs", "C:\\a.exe"});
  EXPECT_TRUE(f.ui.dialogs_.inputs.empty());
  EXPECT_EQ(Saves(), 1);  // the close's
  EXPECT_TRUE(f.strips->Lists().folders.empty());
}

// The active group holding this many links and the folder list this many
// folders.
void FillLists(PanelFakeStrips& strips, std::size_t folders, std::size_t links) {
  StoredLists lists = strips.Lists();
  lists.folders.assign(folders, {"Tools", "C:\\Tools"});
  lists.groups.at(0).links.assign(links, {"Tool", "C:\\tool.exe"});
  strips.SetLists(lists);
}

std::vector<std::string> BoxTexts(const PanelFixture& f) {
  std::vector<std::string> texts;
  for (const auto& box : f.ui.dialogs_.boxes) texts.push_back(box.text);
  return texts;
}

// A group one short of the limit takes the first file; a full group takes
// none. Either way the drop says so once and saves what the group holds.
TEST(PanelDropLimitTest, AFullGroupTakesNoMoreLinksAndIsToldOnce) {
  const struct {
    std::size_t stored;
    const char* lastLink;
  } cases[] = {{kMaxListEntries - 1, "a.exe"}, {kMaxListEntries, "Tool"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    PanelFixture g;
    g.Start();
    FillLists(*g.strips, 0, c.stored);
    g.form().RaiseDrop({"C:\\a.exe", "C:\\b.exe", "C:\\c.exe"});
    ASSERT_EQ(BoxTexts(g), std::vector<std::string>{"Pack list full"});
    EXPECT_EQ(g.ui.dialogs_.boxes[0].icon, BoxIcon::Warning);
    EXPECT_EQ(g.tree.Text("Groups\\Group1", "NumItems"), "65535");
    EXPECT_EQ(g.tree.Text("Groups\\Group1", "Nam65535"), c.lastLink);
  }
}

// A folder answered Yes on a full folder list is refused with the message.
TEST(PanelDropLimitTest, AFullFolderListTakesNoMoreFolderButtons) {
  const struct {
    std::size_t stored;
    const char* lastFolder;
    std::vector<std::string> boxes;
  } cases[] = {
      {kMaxListEntries - 1, "Docs", {"C:\\Docs:\rPack yes\rPack no\rPack cancel\r"}},
      {kMaxListEntries, "Tools", {"C:\\Docs:\rPack yes\rPack no\rPack cancel\r", "Pack list full"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    PanelFixture g;
    g.Start();
    FillLists(*g.strips, c.stored, 0);
    g.strips->folders = {"C:\\Docs"};
    g.ui.dialogs_.box_answers = {BoxAnswer::Yes};
    g.ui.dialogs_.input_answers = {std::string("Docs")};
    g.form().RaiseDrop({"C:\\Docs"});
    EXPECT_EQ(BoxTexts(g), c.boxes);
    EXPECT_EQ(g.tree.Text("Dirs", "NumDirs"), "65535");
    EXPECT_EQ(g.tree.Text("Dirs", "Nam65535"), c.lastFolder);
  }
}

}  // namespace
}  // namespace tessaro
