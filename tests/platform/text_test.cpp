#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/text.h"

TEST(TextHelpers, CaseTrimAndNumbers) {
  EXPECT_EQ(UpperString("data/Levels/\xe4x.map"), "DATA/LEVELS/\xe4X.MAP");  // the umlaut keeps its case
  // What a player reads: umlauts and accents get their capitals; sharp s, y
  // with diaeresis and the division sign have none.
  EXPECT_EQ(UpperText("zur\xfc" "ck \xe4\xf6 \xe9\xfe"), "ZUR\xdc" "CK \xc4\xd6 \xc9\xde");
  EXPECT_EQ(UpperText("stra\xdf" "e \xff \xf7 \xdc"), "STRA\xdf" "E \xff \xf7 \xdc");
  EXPECT_EQ(TrimString("\t  12, 40 ,name \r\n"), "12, 40 ,name");
  EXPECT_EQ(TrimString(" \x01 "), "");
  struct Case {
    const char* Text;
    std::int32_t Value;
  } cases[] = {{" 12 ", 12}, {"$1f", 31}, {"%110", 6}, {"-$10", -16}, {"x5", 0}, {"", 0}, {"$FFFFFFFF", -1}};
  for (const Case& c : cases) EXPECT_EQ(StringToInt(c.Text), c.Value) << c.Text;
}

TEST(TextHelpers, StartsWithIntTellsANumberFromNone) {
  for (const char* text : {" 12", "0", "-$a", "%1", "7abc"}) EXPECT_TRUE(StartsWithInt(text)) << text;
  for (const char* text : {"", "abc", "-", "$", "%2", "$g"}) EXPECT_FALSE(StartsWithInt(text)) << text;
}

TEST(TextHelpers, PositionsCountFromOne) {
  // Thirteen characters, with slashes at 1, 6 and 8.
  const std::string path = "/home/a/b.txt";
  EXPECT_EQ(FindSubstring(path, "/"), 1);
  EXPECT_EQ(FindSubstring(path, "/", 2), 6);
  EXPECT_EQ(FindSubstring(path, "/", 0), 1);
  EXPECT_EQ(FindSubstring(path, "x"), 12);
  EXPECT_EQ(FindSubstring(path, "zz"), 0);
  EXPECT_EQ(FindSubstring(path, "/", 100), 0);
  // An empty search text is found where the search starts, even just past the end.
  EXPECT_EQ(FindSubstring("ab", "", 3), 3);

  // A count of -1 means the rest. A start of 0 uses up one of the count: positions 0 and 1 are
  // asked for, and only 1 exists, giving "/".
  struct Case {
    int Start, Count;
    const char* Result;
  } mids[] = {{1, -1, "/home/a/b.txt"}, {7, -1, "a/b.txt"}, {2, 4, "home"}, {13, 5, "t"},
              {14, 1, ""},              {0, 2, "/"},         {-3, -1, "/home/a/b.txt"}, {3, 0, ""}};
  for (const Case& c : mids)
    EXPECT_EQ(SubstringAt(path, c.Start, c.Count), c.Result) << c.Start << "," << c.Count;

  EXPECT_EQ(LeftPart(path, 5), "/home");
  EXPECT_EQ(LeftPart(path, -1), "");
  EXPECT_EQ(LeftPart(path, 99), path);
  // Takes characters from the end, where LeftPart takes them from the start.
  EXPECT_EQ(SliceString(path, 5), "b.txt");
  EXPECT_EQ(SliceString(path, 0), "");
  EXPECT_EQ(SliceString(path, 99), path);
}

TEST(TextHelpers, ReplaceAndCharacterCodes) {
  EXPECT_EQ(ReplaceInString("%p/%m", "%p", "3"), "3/%m");
  EXPECT_EQ(ReplaceInString("%p %p%p", "%p", "%p1"), "%p1 %p1%p1");  // replacements are not scanned again
  // Matches run from the left without overlap: the first two letters become "b" and the third
  // stays.
  EXPECT_EQ(ReplaceInString("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceInString("abc", "", "x"), "abc");
  EXPECT_EQ(StringFromCharCode(65), "A");
  EXPECT_EQ(StringFromCharCode(0xDC), "\xdc");
  // Only the low byte counts: 322 - 256 is 66.
  EXPECT_EQ(StringFromCharCode(256 + 66), "B");
  EXPECT_EQ(StringFromCharCode(0).size(), 1u);
}

// Every word wrapper takes its words this way: the blank stays on the word, so
// joining the words gives the text back, and only a space ends a word.
TEST(TextHelpers, LeadingWordKeepsItsSpace) {
  // Two leading blanks give a word of one blank, so each call on non-empty text takes at least one
  // character; the tab stays inside its word.
  struct Case {
    const char* Text;
    const char* Word;
  } cases[] = {{"one two three", "one "}, {"last", "last"}, {"  two", " "}, {"", ""}, {"tab\there x", "tab\there "}};
  for (const Case& c : cases) EXPECT_EQ(LeadingWord(c.Text), c.Word) << c.Text;
}
