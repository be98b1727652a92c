// The panel closed while one of its boxes waits (Close Tessaro chosen from
// the tray meanwhile): the close ends the open boxes as if cancelled, the
// command that asked does not go on, and nothing more is asked.

#include <gtest/gtest.h>

#include <filesystem>

#include "panel/components/tray_icon.h"
#include "tests/doubles/folder_temp_tree.h"
#include "tests/doubles/panel_fixture.h"

namespace tessaro {
namespace {

TEST(PanelCloseBoxes, TheCloseEndsTheBoxesOnceAndSaves) {
  PanelFixture f;
  f.Start();
  EXPECT_EQ(f.ui.dialogs_.ends, 0);
  f.Choose(f.panel->menu().MenuItemExit);
  EXPECT_EQ(f.ui.dialogs_.ends, 1);
  EXPECT_TRUE(f.form().closed());
  EXPECT_EQ(f.tree.Text("Groups\\Group1", "Name"), "Programs");
}

// The question's Yes never comes: the close answered it first.
TEST(PanelCloseBoxes, ClearsQuestionEndedByTheCloseDeletesNothing) {
  FolderTempTree dir;
  const std::string note = dir.Write("notes.txt", "kept");
  PanelFixture f;
  f.tree.SetText("Clipboard\\Files", "NumFiles", "1");
  f.tree.SetText("Clipboard\\Files", "File1", note);
  f.Start();
  f.ui.dialogs_.box_answers = {BoxAnswer::Yes};
  f.ui.dialogs_.on_message_box = [&f] { f.form().Close(); };
  // Create new, separator, the file, separator, Notepad, Edit, Quick View, Clear.
  f.ui.choose_popup_item = [](MenuItem& shown) { return &shown.item(7); };
  f.panel->IconTr().TrayWndProc(kTrayCallback, 0, kTrayLeftUp);
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 1u);
  EXPECT_EQ(f.ui.dialogs_.boxes[0].buttons, BoxButtons::YesNo);
  EXPECT_TRUE(f.ui.dialogs_.box_answers.empty());
  EXPECT_TRUE(std::filesystem::exists(note));
  EXPECT_TRUE(f.form().closed());
}

// The shell's reason shows first; closed meanwhile, the panel adds no box
// of its own, which nobody would be left to answer.
TEST(PanelCloseBoxes, HelpAndWebSiteAskNothingAfterTheShellsBoxOfAClosedPanel) {
  const struct {
    const char* name;
    MenuItem& (*item)(PanelMenu&);
  } cases[] = {
      {"help", [](PanelMenu& m) -> MenuItem& { return m.miHelp; }},
      {"web site", [](PanelMenu& m) -> MenuItem& { return m.miWebsite; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PanelFixture f;
    f.Start();
    f.shell.openResult = 2;  // file not found
    f.ui.dialogs_.on_message_box = [&f] { f.form().Close(); };
    f.Choose(c.item(f.panel->menu()));
    ASSERT_EQ(f.ui.dialogs_.boxes.size(), 1u);  // the shell's reason only
    EXPECT_EQ(f.ui.dialogs_.ends, 1);
    EXPECT_TRUE(f.form().closed());
  }
}

// A list that cannot be read is never saved, and Configuration... says so
// first; closed while that note waits, the panel starts nothing.
TEST(PanelCloseBoxes, ConfigurationStartsNothingAfterTheNoteOfAClosedPanel) {
  PanelFixture f;
  f.tree.SetText("Groups", "NumGroups", "1");
  f.tree.SetText("Groups\\Group1", "Name", "G1");
  f.tree.SetNonText("Groups\\Group1", "Hint");
  f.Start();
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 1u);  // the list's read error
  f.ui.dialogs_.on_message_box = [&f] { f.form().Close(); };
  f.Choose(f.panel->menu().MenuItemConfig);
  ASSERT_EQ(f.ui.dialogs_.boxes.size(), 2u);
  EXPECT_EQ(f.ui.dialogs_.boxes[1].icon, BoxIcon::Warning);
  EXPECT_TRUE(f.shell.starts.empty());
  EXPECT_TRUE(f.form().closed());
}

}  // namespace
}  // namespace tessaro
