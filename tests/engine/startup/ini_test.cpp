/*
 * Pins down the ini reader and writer from the bottom up: the lists that hold sections and keys,
 * the number syntax, then the parser built on both. The lists compare names exactly; the parser
 * makes them case-insensitive by upper-casing each name before it stores or looks it up. Values
 * are kept as text and converted by the typed getters, so a number's syntax matters when it is
 * read and its formatting when it is set. The file tests then save and load the same data
 * repeatedly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/startup/ini.h"
#include "engine/startup/number_text.h"
#include "tests/support/scratch_dir.h"

TEST(KeyValueList, FirstMatchCaseSensitiveAndReplaceInPlace) {
  TKeyValueList<int> list;
  list.AddItem("a", std::make_unique<int>(1));
  list.AddItem("B", std::make_unique<int>(2));
  list.AddItem("a", std::make_unique<int>(3));
  // A null item is a legal entry: KeyExists reports it, while GetItem returns null just as for an
  // unknown name.
  list.AddItem("n", nullptr);
  // The second "a" replaced the data of the first and kept its place, so four calls leave three
  // entries.
  ASSERT_EQ(list.List.size(), 3u);
  EXPECT_EQ(list.List[0].Name, "a");
  EXPECT_EQ(*list.GetItem("a"), 3);
  EXPECT_EQ(list.GetItem("b"), nullptr);
  EXPECT_TRUE(list.KeyExists("n"));
  EXPECT_EQ(list.GetItem("n"), nullptr);
  EXPECT_FALSE(list.KeyExists("A"));
}

// List is public and may be edited behind the container's back, so a lookup must not rely on
// anything remembered from an earlier state of it.
TEST(KeyValueList, LookupsFollowTheListWhenItIsChangedDirectly) {
  TKeyValueList<int> list;
  list.AddItem("a", std::make_unique<int>(1));
  EXPECT_EQ(*list.GetItem("a"), 1);
  list.List.clear();
  EXPECT_FALSE(list.KeyExists("a"));
  list.List.push_back({"b", std::make_unique<int>(2)});
  list.List.push_back({"b", std::make_unique<int>(3)});  // the first of a name wins
  EXPECT_EQ(*list.GetItem("b"), 2);
  // These three steps leave the length at 2, as before, so comparing sizes would not reveal the
  // change.
  list.List[0].Name = "c";
  list.List.pop_back();
  list.List.push_back({"d", nullptr});
  EXPECT_FALSE(list.KeyExists("b"));
  EXPECT_TRUE(list.KeyExists("d"));
}

TEST(IniParser, ThousandsOfSectionsKeepEveryLookup) {
  std::string text;
  // Many sections, so that a lookup that breaks with size would show; the value i % 7 makes
  // neighbours differ.
  for (int i = 0; i < 3000; ++i) text += "[Tile" + std::to_string(i) + "]\nCollision=" + std::to_string(i % 7) + "\n";
  TIniParser ini;
  ini.LoadIniText(text + "[tile5]\ncollision=9\n");
  EXPECT_EQ(ini.IniTable.List.size(), 3000u);
  EXPECT_EQ(ini.GetInt("Tile2999", "Collision", -1), 2999 % 7);
  // Tile5 held 5 % 7 = 5. The later [tile5] overwrites it with 9 and adds no section, so the count
  // above stays 3000.
  EXPECT_EQ(ini.GetInt("TILE5", "COLLISION", -1), 9);  // a later section of the name adds to the first
  EXPECT_EQ(ini.GetInt("Tile3000", "Collision", -1), -1);
  // Init empties the parser.
  ini.Init();
  EXPECT_FALSE(ini.SectionExists("Tile1"));
}

TEST(StringTable, EmptyValueIsNotTheDefault) {
  TStringTable t;
  t.AddItem("K", "");
  t.AddItem("L", "x");
  // Replaces the empty value of K in its old position.
  t.AddItem("K", "v");
  t.AddItem("M", "");
  EXPECT_EQ(t.GetValue("K", "d"), "v");
  // The default is for missing keys; a key with an empty value returns the empty text.
  EXPECT_EQ(t.GetValue("M", "d"), "");
  EXPECT_EQ(t.GetValue("k", "d"), "d");
  EXPECT_EQ(t.List[0].Key, "K");
}

TEST(IntegerSyntax, Table) {
  // Parsing takes the longest valid start of the text and ignores the rest, giving 0 if there is
  // none: "%102" stops before the 2 and yields binary 10 = 2. '$' marks hexadecimal and '%'
  // binary, with any sign in front. Too large numbers wrap to 32 bits: 4294967297 is 2^32 + 1 and
  // gives 1.
  struct Case { const char* text; int32_t value; } cases[] = {
      {"12abc", 12}, {"abc", 0}, {"$FF", 255}, {"$ff", 255}, {"%101", 5}, {"%11", 3}, {"-$10", -16},
      {"+7", 7}, {"-12", -12}, {"42xyz", 42}, {"  \t 9", 9}, {"$", 0}, {"-", 0}, {"%102", 2},
      {"4294967297", 1}, {"$FFFFFFFF", -1}, {"2147483648", INT32_MIN}, {"$320", 800}, {"1 2", 1}};
  for (const Case& c : cases) EXPECT_EQ(ParseIntText(c.text), c.value) << c.text;
}

TEST(RealSyntax, Table) {
  // The same longest-start rule for reals, so a dangling exponent as in "1e+" is dropped. Words
  // such as "inf" and "nan", and hexadecimal, are no numbers here and give 0. The decimal point
  // does not depend on a locale: "12,5" stops at the comma.
  struct Case { const char* text; double value; } cases[] = {
      {"0.175", 0.175}, {"-2.5e2x", -250}, {"+.5", 0.5}, {"3.", 3}, {"1e", 1}, {"1e+", 1}, {"7e-1", 0.7},
      {"abc", 0}, {"inf", 0}, {"nan", 0}, {"0x10", 0}, {".", 0}, {"12,5", 12}, {"1e999", HUGE_VAL}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDoubleText(c.text), c.value) << c.text;
    EXPECT_EQ(ParseFloatText(c.text), static_cast<float>(c.value)) << c.text;
  }
  // Both values fit a double but not a float: one vanishes to 0, the other becomes infinity.
  EXPECT_EQ(ParseFloatText("1e-60"), 0.0f);
  EXPECT_EQ(ParseFloatText("1e60"), HUGE_VALF);
  // Single precision rounds the decimal text directly.
  EXPECT_EQ(ParseFloatText("0.2"), 0.2f);
}

TEST(RealSyntax, NineSignificantDigitsKeepTrailingZeros) {
  // A trailing point is kept even without decimals, as in "123456792.", which is also the nearest
  // float to 123456789. The exponent form starts at 10^9 and below 10^-4; the float nearest 0.0001
  // lies just under that bound.
  struct Case { float value; const char* text; } cases[] = {
      {0.2f, "0.200000003"}, {1.0f, "1.00000000"}, {0.0f, "0.00000000"}, {-5.0f, "-5.00000000"},
      {1e10f, "1.00000000e+10"}, {0.0001f, "9.99999975e-05"}, {123456789.0f, "123456792."},
      {1.5e-7f, "1.50000005e-07"}};
  for (const Case& c : cases) EXPECT_EQ(FormatFloatText(c.value), c.text);
  // The same digits as the C library's "%#.9g" in the C locale.
  for (float v : {0.001f, 1e-5f, 123.456f, 1e9f, 99999999.0f, 999999999.0f, 3.4e38f, 1e-40f, -0.0f, 0.1f, 65536.0f}) {
    char expected[64];
    // The list includes floats that round across a boundary: 999999999 becomes 10^9 and needs the
    // exponent form, whereas 99999999 becomes 10^8 and does not.
    std::snprintf(expected, sizeof expected, "%#.9g", static_cast<double>(v));
    EXPECT_EQ(FormatFloatText(v), expected) << expected;
  }
  // Doubles get 17 significant digits, enough to read back the same value.
  EXPECT_EQ(FormatDoubleText(1.0), "1.0000000000000000");
  EXPECT_EQ(FormatDoubleText(0.2), "0.20000000000000001");
}

TEST(IniParser, LineRules) {
  TIniParser ini;
  // One text with a line for each rule. Sections and keys are repeated in different case on
  // purpose, to show that they merge.
  ini.LoadIniText(
      "early = 1\n"
      "[Sec]\r\n"
      "Key=Value\n"
      "KEY = Value2\n"
      "key= Last Value \n"
      "a = b = c\n"
      "x = 1 ; note\n"
      "; y = 2\n"
      "no equals sign\n"
      "empty =\n"
      " = nameless\n"
      "[ game ]\n"
      "t = 1\n"
      "[game\n"
      "u = 2\n"
      "[]\n"
      "lost = 3\n"
      "[sec]\n"
      "more = yes\n"
      "[Hollow]\n");
  // Of three spellings of the key the last value wins, trimmed at both ends.
  EXPECT_EQ(ini.GetString("sec", "key", "d"), "Last Value");
  // The line is split at its first '='; later ones belong to the value.
  EXPECT_EQ(ini.GetString("SEC", "A", "d"), "b = c");
  EXPECT_EQ(ini.GetString("Sec", "x", "d"), "1 ; note");
  // A semicolon comments out a line only at its start. After a value it stays in the text, and the
  // number parser stops before it.
  EXPECT_EQ(ini.GetInt("Sec", "x", 9), 1);
  EXPECT_EQ(ini.GetString("Sec", "; y", "d"), "d");
  EXPECT_EQ(ini.GetString("Sec", "y", "d"), "d");
  EXPECT_EQ(ini.GetString("Sec", "empty", "d"), "");
  // An empty value is a valid string but no number, so the numeric getters return their default.
  EXPECT_EQ(ini.GetInt("Sec", "empty", 7), 7);
  EXPECT_EQ(ini.GetFloat("Sec", "empty", 2.5f), 2.5f);
  EXPECT_EQ(ini.GetString("Sec", "", "d"), "nameless");
  EXPECT_EQ(ini.GetString("Sec", "more", "d"), "yes");
  EXPECT_EQ(ini.GetInt("game", "t", 0), 1);
  // The last character of a section line is dropped as if it were the bracket, so "[game" opens
  // "gam".
  EXPECT_EQ(ini.GetInt("gam", "u", 0), 2);
  // Keys before the first section, or after "[]", belong to no section and are discarded.
  EXPECT_EQ(ini.GetString("", "early", "d"), "d");
  EXPECT_EQ(ini.GetString("", "lost", "d"), "d");
  // A section is stored with its first key, so a header with nothing below it leaves no trace.
  EXPECT_FALSE(ini.SectionExists("hollow"));
  EXPECT_TRUE(ini.SectionExists("sec"));
  // SEC, GAME and GAM; the second [sec] went into the first.
  ASSERT_EQ(ini.IniTable.List.size(), 3u);
  EXPECT_EQ(ini.IniTable.List[0].Name, "SEC");
  EXPECT_EQ(ini.IniTable.List[0].Data->List[0].Key, "KEY");
}

TEST(IniParser, NamesUpperCaseOnlyAsciiLetters) {
  TIniParser ini;
  ini.SetString("\xe4rger", "b\xfc", "v");  // Latin-1 umlauts keep their case
  EXPECT_EQ(ini.IniTable.List[0].Name, "\xe4RGER");
  // The ASCII b matches in either case, but the umlaut byte has to be the same one.
  EXPECT_EQ(ini.GetString("\xe4rger", "B\xfc", ""), "v");
  EXPECT_EQ(ini.GetString("\xc4RGER", "B\xfc", "d"), "d");
}

TEST(IniParser, TypedGetters) {
  TIniParser ini;
  ini.LoadIniText("[n]\nhex=$ff\nbin=%11\nword=abc\nneg=-1\nf=0.25\nfbad=x\n");
  EXPECT_EQ(ini.GetInt("n", "hex", 0), 255);
  EXPECT_EQ(ini.GetInt("n", "bin", 0), 3);
  // Text that is present but not numeric gives 0, not the default 5.
  EXPECT_EQ(ini.GetInt("n", "word", 5), 0);
  EXPECT_EQ(ini.GetInt("n", "missing", 5), 5);
  EXPECT_EQ(ini.GetLong("n", "neg", 0), -1);
  EXPECT_EQ(ini.GetFloat("n", "f", 0), 0.25f);
  EXPECT_EQ(ini.GetFloat("n", "fbad", 3), 0.0f);
  EXPECT_EQ(ini.GetDouble("n", "missing", 1.5), 1.5);
  EXPECT_EQ(ini.GetInt("none", "hex", 4), 4);
  ini.SetInt("n", "i", -1);
  ini.SetFloat("n", "f", 0.2f);
  // Needs more than 32 bits, so a path through int would change it.
  ini.SetLong("n", "l", -5000000000);
  ini.SetDouble("n", "d", 1.0);
  EXPECT_EQ(ini.GetString("n", "i", ""), "-1");
  EXPECT_EQ(ini.GetString("n", "f", ""), "0.200000003");
  EXPECT_EQ(ini.GetString("n", "l", ""), "-5000000000");
  EXPECT_EQ(ini.GetString("n", "d", ""), "1.0000000000000000");
}

TEST(IniParser, SavedBytes) {
  TIniParser ini;
  ini.Init();
  ini.SetInt("graphics", "width", 640);
  ini.SetInt("Graphics", "hz", 60);
  ini.SetString("other", "k", "");
  // Keys are padded to the longest one of their own section, so HZ gets three spaces to line up
  // with WIDTH while K gets none. Lines end in CR LF and a blank line follows each section.
  EXPECT_EQ(ini.SaveIniText(),
            "[GRAPHICS]\r\nWIDTH = 640\r\nHZ    = 60\r\n\r\n"
            "[OTHER]\r\nK = \r\n\r\n");
}

TEST(IniParser, FileRoundTripAndFailures) {
  TScratchDir dir;
  TIniParser ini;
  // Written with its spaces but trimmed on loading, so the first save and the second differ.
  ini.SetString("a", "key", "  padded  ");
  ini.SetString("a", "longer key", "x=y");
  ini.SetString("b", "k", "1");
  ASSERT_TRUE(ini.SaveIniFile(dir.File("t.ini")));
  std::string first = dir.Read("t.ini");
  EXPECT_EQ(first, "[A]\r\nKEY        =   padded  \r\nLONGER KEY = x=y\r\n\r\n[B]\r\nK = 1\r\n\r\n");

  TIniParser again;
  ASSERT_TRUE(again.LoadIniFile(dir.File("t.ini")));
  EXPECT_EQ(again.GetString("a", "key", ""), "padded");
  ASSERT_TRUE(again.SaveIniFile(dir.File("u.ini")));
  TIniParser third;
  third.LoadIniFile(dir.File("u.ini"));
  third.SaveIniFile(dir.File("v.ini"));
  // From the second save on the text is stable: loading and saving again changes nothing.
  EXPECT_EQ(dir.Read("u.ini"), dir.Read("v.ini"));

  // A failed load still clears the parser, so none of the old sections remain.
  EXPECT_FALSE(again.LoadIniFile(dir.File("missing.ini")));
  EXPECT_FALSE(again.SectionExists("a"));
  EXPECT_EQ(again.GetInt("b", "k", 9), 9);
  EXPECT_FALSE(ini.SaveIniFile(dir.File("no/such/folder.ini")));
  // Trying to load a missing file must not create it.
  EXPECT_FALSE(dir.Exists("missing.ini"));
}
