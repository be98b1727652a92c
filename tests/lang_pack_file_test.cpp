#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/lang/numbered_texts.h"
#include "common/lang/pack_file.h"

namespace tessaro {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries ListEntries(const std::string& bytes) {
  Entries entries;
  PackFile(bytes).ForEachEntry([&](std::string_view name, std::string_view value) {
    entries.emplace_back(name, value);
    return true;
  });
  return entries;
}

Entries IniEntries(const std::string& bytes, const std::string& section) {
  Entries entries;
  PackFile(bytes).ForEachIniEntry(section, [&](std::string_view name, std::string_view value) {
    entries.emplace_back(name, value);
    return true;
  });
  return entries;
}

TEST(LangPackFile, ListFormSplitsLinesAndNames) {
  struct Case {
    std::string bytes;
    Entries expected;
  };
  const Case cases[] = {
      {"a=1\r\nb=2\nc=3\rd=4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},  // all three line ends
      {"a=1\n\r b = 2 \r\n", {{"a", "1"}, {" b ", " 2 "}}},                        // LF CR is two line ends
      {"[Section]\n; remark\nno equals\n=empty name\nx=a=b", {{"", "empty name"}, {"x", "a=b"}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListEntries(c.bytes), c.expected) << c.bytes;
  }
  EXPECT_EQ(ListEntries(std::string("n=a\0b\r\n", 7)), (Entries{{"n", std::string("a\0b", 3)}}));
}

TEST(LangPackFile, ListFormValueIsFirstNameIgnoringCase) {
  const PackFile pack("Program=First\nPROGRAM=Second\n I1=blank\nm0=5\n");
  EXPECT_EQ(pack.Value("program"), "First");
  EXPECT_EQ(pack.Value("M0"), "5");
  EXPECT_EQ(pack.Value("I1"), std::nullopt);  // the name includes the blank
  EXPECT_EQ(pack.Value(" i1"), "blank");
}

TEST(LangPackFile, IniFormReadsTheFirstSectionOfTheName) {
  const std::string bytes =
      "top=outside\r\n"
      "[Other]\r\nI1=other\r\n"
      " [ interface ] \r\n"
      "  I1 =  spaced value \t\r\n"
      "; I2=remark\r\n"
      "I3=\"quoted \"\r\n"
      "I4='single'\r\n"
      "I5=\"unbalanced\r\n"
      "I6\r\n"
      "[Interface]\r\nI7=second section\r\n";
  EXPECT_EQ(IniEntries(bytes, "Interface"),
            (Entries{{"I1", "spaced value"}, {"I3", "quoted "}, {"I4", "single"}, {"I5", "\"unbalanced"}}));
  EXPECT_EQ(IniEntries(bytes, "Missing"), Entries{});
  const PackFile pack(bytes);
  EXPECT_EQ(pack.IniValue("other", "i1"), "other");
  EXPECT_EQ(pack.IniValue("Interface", "I7"), std::nullopt);
}

TEST(LangNumberedTexts, AnswersByNumber) {
  NumberedTexts texts(3, "3", "<missing>");
  texts.SetOnce(1, "one");
  texts.SetOnce(3, "three");
  texts.SetOnce(3, "again");  // the first one counts
  texts.SetOnce(4, "beyond");
  const std::pair<int, std::string> expected[] = {
      {-1, "Error in language pak"}, {0, "3"}, {1, "one"}, {2, "<missing>"}, {3, "three"},
      {4, "Error in language pak"},
  };
  for (const auto& [number, text] : expected) EXPECT_EQ(texts.Text(number), text) << number;

  EXPECT_EQ(NumberedTexts().Text(0), "Error in language pak");
  EXPECT_EQ(NumberedTexts(-1, "-1", "").Text(0), "Error in language pak");
}

}  // namespace
}  // namespace tessaro
