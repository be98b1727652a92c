#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/controls/tab_list_box.h"
#include "tests/doubles/ui_bitmap.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {
namespace {

class TabListBoxTest : public ::testing::Test {
 protected:
  std::unique_ptr<TTabListBox> MakeBox(int width) {
    auto box = ui_.Create<TTabListBox>(*form_);
    box->SetBounds(10, 10, width, 100);
    return box;
  }

  HeadlessUi ui_;
  std::unique_ptr<Form> form_ = ui_.CreateForm({.caption = "Tessaro", .width = 400, .height = 300});
};

TEST_F(TabListBoxTest, WrittenPercentagesReadBack) {
  struct Case {
    std::string written;
    std::string read;
  };
  const Case cases[] = {
      {"50", "50"},
      {"25, 60", "25, 60"},
      {"25 60", "25, 60"},
      {"  25 ,\t60  ", "25, 60"},
      {"25,60", "25, 60"},
      {"0", "0"},
      {"0, 25", "0, 25"},
      {"+10, 200", "10, 200"},
      {"1,2,3,4,5,6,7,8,9,10,11,oops", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
  };
  for (const Case& c : cases) {
    auto box = MakeBox(200);
    box->SetTabPercentages(c.written);
    EXPECT_EQ(box->TabPercentages(), c.read) << c.written;
  }
}

TEST_F(TabListBoxTest, ANewBoxReadsZero) {
  EXPECT_EQ(MakeBox(200)->TabPercentages(), "0");
}

TEST_F(TabListBoxTest, BadValuesRaiseAndKeepThePreviousStops) {
  struct Case {
    std::string written;
    std::string message;
    bool order;  // an EOrderException, else a conversion error
  };
  const Case cases[] = {
      {"60, 25", "Tab percentage values must be in increasing order", true},
      {"50, 50", "Tab percentage values must be in increasing order", true},
      {"250", "Tab percentage values must be between 0 and 200", true},
      {"10, -5", "Tab percentage values must be between 0 and 200", true},
      {"10, 201", "Tab percentage values must be between 0 and 200", true},
      {"ten", "'ten' is not a valid integer value", false},
      {"", "'' is not a valid integer value", false},
      {"10,,20", "'' is not a valid integer value", false},
      {"12345678901234567890", "'123456789012345' is not a valid integer value", false},
  };
  for (const Case& c : cases) {
    auto box = MakeBox(200);
    box->SetTabPercentages("20, 40");
    const int calls = HeadlessUi::PeerOf(*box).tab_stop_calls;
    const std::vector<int> stops = HeadlessUi::PeerOf(*box).tab_stops;
    try {
      box->SetTabPercentages(c.written);
      ADD_FAILURE() << c.written << " was taken";
    } catch (const EOrderException& error) {
      EXPECT_TRUE(c.order) << c.written;
      EXPECT_EQ(error.what(), c.message);
    } catch (const TessaroError& error) {
      EXPECT_FALSE(c.order) << c.written;
      EXPECT_EQ(error.what(), c.message);
    }
    EXPECT_EQ(box->TabPercentages(), "20, 40") << c.written;
    EXPECT_EQ(HeadlessUi::PeerOf(*box).tab_stop_calls, calls) << c.written;
    EXPECT_EQ(HeadlessUi::PeerOf(*box).tab_stops, stops) << c.written;
  }
}

// Stops in dialog units are (width * percent div B) div 25; the list box
// turns them into pixels as units * B / 4, close to percent of the width.
TEST_F(TabListBoxTest, StopsLieAtThePercentagesOfTheWidth) {
  auto box = MakeBox(200);
  HeadlessListBoxPeer& peer = HeadlessUi::PeerOf(*box);
  box->SetTabPercentages("25, 60");
  EXPECT_EQ(peer.tab_stops, (std::vector<int>{28, 68}));
  box->set_width(400);
  EXPECT_EQ(peer.tab_stops, (std::vector<int>{57, 137}));
  const int calls = peer.tab_stop_calls;
  box->set_left(50);
  box->set_height(20);
  EXPECT_EQ(peer.tab_stop_calls, calls) << "only a new width sets the stops again";
  box->SetTabPercentages("0");
  EXPECT_TRUE(peer.tab_stops.empty()) << "no positive value: the default stops";
  box->SetTabPercentages("0, 50");
  EXPECT_TRUE(peer.tab_stops.empty()) << "the first 0 ends the stops";
}

TEST_F(TabListBoxTest, StopsFollowTheFormula) {
  TabPercentageValues values{};
  values[0] = 50;
  values[1] = 100;
  values[2] = 200;
  EXPECT_EQ(TabStopsFor(values, 311, 6), (std::vector<int>{103, 207, 414}));
  EXPECT_EQ(TabStopsFor(values, 0, 6), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(TabStopsFor(values, 311, 0).empty()) << "no base unit: no stops";
}

TEST_F(TabListBoxTest, StopsAreSetWhenTheWindowIsMade) {
  auto box = ui_.Create<TTabListBox>(*form_, [](TTabListBox& made) {
    made.SetBounds(0, 0, 100, 50);
    made.SetTabPercentages("50");
  });
  EXPECT_EQ(HeadlessUi::PeerOf(*box).tab_stops, (std::vector<int>{28}));
}

// A row is as wide as drawn: each TAB reaches the next stop (dialog units of
// 7 pixels per 4 here), past the last stop the next multiple of eight average
// characters (6 pixels each here); a single stop repeats.
TEST_F(TabListBoxTest, RowWidthExpandsTabsAtTheStops) {
  struct Case {
    std::string percentages;  // empty: none set
    std::string row;
    int width;
  };
  const Case cases[] = {
      {"", "abc", 18},
      {"", "ab\tc", 48 + 6},
      {"50", "ab\tcd", 140 + 12},
      {"50", std::string(30, 'a') + "\tx", 280 + 6},
      {"25, 75", "ab\tcd\tef", 210 + 12},
      {"25, 75", "abcdefghijklm\tx", 210 + 6},
      {"25, 75", "a\tb\tc\td", 240 + 6},
      {"25, 75", "C: \t C:\\a rather long path\\to a folder", 70 + 6 * 34},
  };
  HeadlessBitmap measure;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percentages + " | " + c.row);
    auto box = MakeBox(280);
    if (!c.percentages.empty()) box->SetTabPercentages(c.percentages);
    EXPECT_EQ(box->RowWidth(measure.canvas(), c.row), c.width);
  }
}

}  // namespace
}  // namespace tessaro
