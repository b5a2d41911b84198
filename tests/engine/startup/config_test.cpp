/*
 * Checks how TGlobalConsts is filled from a game.ini: the built-in defaults, the values that
 * replace them, and the limits put on values that would not work. Two tests go through Create and
 * a real Data/game.ini in a scratch folder; the others hand the text to a TIniParser and convert
 * it with FromIni. Numbers follow the parser's lenient rules, so an unreadable number counts as 0
 * and a missing key as the default, a difference several tests depend on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/startup/config.h"
#include "engine/startup/ini.h"
#include "tests/support/scratch_dir.h"

namespace {

// Takes the same conversion as a loaded file but needs no folder, so each case can be a single
// string.
TGlobalConsts FromText(const std::string& text) {
  TIniParser ini;
  ini.LoadIniText(text);
  return TGlobalConsts::FromIni(ini);
}

// The first n built-in colours; n must not be larger than the built-in table, as the range is
// copied without a check.
std::vector<int32_t> BuiltIn(int n) { return std::vector<int32_t>(kDefaultColorTable, kDefaultColorTable + n); }

}  // namespace

TEST(GlobalConsts, DefaultsWithoutGameIni) {
  // The scratch folder becomes the current one and is empty, so Create finds no Data/game.ini.
  TScratchDir dir(true);
  TGlobalConsts c = TGlobalConsts::Create();
  EXPECT_EQ(c.GAMETITLE, "untitled game");
  EXPECT_EQ(c.GR_WIDTH, 320.0f);
  EXPECT_EQ(c.GR_HEIGHT, 240.0f);
  // -1 is the highest level number when there are no levels, which is why the three lists are
  // empty.
  EXPECT_EQ(c.LVL_MAXLVL, -1);
  EXPECT_EQ(c.LVL_LASTLEVEL, -1);
  EXPECT_TRUE(c.LVL_FILES.empty() && c.LVL_NAMES.empty() && c.LVL_MESSAGES.empty());
  EXPECT_EQ(c.ColorTable, BuiltIn(16));
  // One entry is compared with a literal, because BuiltIn reads the same table as the code under
  // test and would follow a change to it.
  EXPECT_EQ(c.ColorTable[6], 0xA85400);
  EXPECT_EQ(c.PH_GRAVITY, 0.175f);
  EXPECT_EQ(c.DEF_MUSICVOL, 0.2f);
  EXPECT_EQ(c.INTRO_TEXTCOLOR, 0x0FCFA800);
  EXPECT_EQ(c.SCROLLER_FONTFILE, "incbin::incbin/font.ttf");
  EXPECT_EQ(c.SCROLLER_SPEED, 60);
  EXPECT_EQ(c.TXV_PAGENUM_FORMAT, "%p/%m");
  EXPECT_EQ(c.TXV_WINH, 208);
  EXPECT_EQ(c.MAX_AMMO, 255);
  EXPECT_EQ(c.DEF_NEXT_LIFE_DROPS, 100);
  EXPECT_EQ(c.HS_SCORES_X, 295);
  EXPECT_EQ(c.TILE_WIDTH, 16);
  EXPECT_EQ(c.EDIT_MAPEDIT_WINWIDTH, 640);
  EXPECT_EQ(c.EDIT_MAPEDIT_WINHEIGHT, 480);
  EXPECT_EQ(c.DEF_LANGUAGE, "");
  // The shared instance holds the same defaults before a game.ini is loaded.
  EXPECT_EQ(GlobalConsts.GAMETITLE, "untitled game");
  EXPECT_EQ(GlobalConsts.ColorTable, BuiltIn(16));
}

TEST(GlobalConsts, ReadsGameIniOfTheCurrentFolder) {
  TScratchDir dir(true);
  // Mixed case in section and key names, and an apostrophe in the value, must come through.
  dir.Write("Data/game.ini", "[Game]\nTitle = Zolt's Quest\n[Graphics]\nEmulated Width = 400\n");
  TGlobalConsts c = TGlobalConsts::Create();
  EXPECT_EQ(c.GAMETITLE, "Zolt's Quest");
  EXPECT_EQ(c.GR_WIDTH, 400.0f);
}

TEST(GlobalConsts, Palette) {
  // Colours are numbered from 0: with colors=2, color1 sets the second entry and color2 lies
  // beyond the table and is ignored. A negative count falls back to all 16 colours, while "abc"
  // reads as 0 and gives an empty table.
  struct Case { const char* text; std::vector<int32_t> table; } cases[] = {
      {"[color table]\ncolors=4\n", BuiltIn(4)},
      {"[color table]\ncolors=0\n", {}},
      {"[color table]\ncolors=2\ncolor1=$123456\ncolor2=$FFFFFF\n", {0, 0x123456}},
      {"[color table]\ncolors=-3\n", BuiltIn(16)},
      {"[color table]\ncolors=abc\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FromText(c.text).ColorTable, c.table) << c.text;

  std::vector<int32_t> twenty = BuiltIn(16);
  // Entries 16 to 19 have no built-in colour and start at 0; color17 then fills the second of
  // them.
  twenty.insert(twenty.end(), {0, 0xFF0000, 0, 0});
  EXPECT_EQ(FromText("[color table]\ncolors=20\ncolor17=$FF0000\n").ColorTable, twenty);
  // The count is capped at 256.
  EXPECT_EQ(FromText("[color table]\ncolors=100000\n").ColorTable.size(), 256u);
}

TEST(GlobalConsts, LevelList) {
  TGlobalConsts c = FromText("[levels]\nmax level=2\ntitle1=Cave\n");
  // "max level" is the highest number, not a count, so 2 makes three levels from 0. A level
  // without its own file name gets "Level" and its number, and a missing title stays empty.
  EXPECT_EQ(c.LVL_FILES, (std::vector<std::string>{"Level0", "Level1", "Level2"}));
  EXPECT_EQ(c.LVL_NAMES, (std::vector<std::string>{"", "Cave", ""}));
  EXPECT_EQ(c.LVL_MESSAGES, (std::vector<std::string>{"", "", ""}));
  // The final level defaults to the highest one unless the file names another.
  EXPECT_EQ(c.LVL_LASTLEVEL, 2);
  EXPECT_EQ(FromText("[levels]\nmax level=2\nfinal level=1\n").LVL_LASTLEVEL, 1);

  // The cap is 999, giving 1000 entries; without it this text would ask for two thousand million
  // strings.
  TGlobalConsts huge = FromText("[levels]\nmax level=2000000000\n");
  EXPECT_EQ(huge.LVL_MAXLVL, 999);
  EXPECT_EQ(huge.LVL_LASTLEVEL, 999);
  EXPECT_EQ(huge.LVL_FILES.size(), 1000u);
  EXPECT_EQ(huge.LVL_FILES[999], "Level999");
}

TEST(GlobalConsts, ByteFieldsCaseAndDependentDefaults) {
  TGlobalConsts c = FromText(
      "[GAMESTATE]\nMaximum Ammo = 300\nmaximum lives = 256\n"
      "[graphics]\ndefault framelimit = 70\n"
      "[game]\nplay engine intro = 512\ntitle =\n"
      "[highscores]\ntext color = -1\n"
      "[actor physics]\ngravity = oops\n");
  // Byte fields keep the value modulo 256 and do not clamp: 300 - 256 = 44, 256 becomes 0, and -1
  // becomes 255 below.
  EXPECT_EQ(c.MAX_AMMO, 44);
  EXPECT_EQ(c.MAX_LIVES, 0);
  EXPECT_EQ(c.PLAYENGINEINTRO, 0);  // 512 keeps only its low byte: off
  EXPECT_EQ(c.HS_TEXT_COLOR, 255);
  EXPECT_EQ(c.DEF_MAXFPS, 70);
  // Without its own key the scroller speed follows the frame limit, so it is 70 here. A speed in
  // the file wins, as the last check shows.
  EXPECT_EQ(c.SCROLLER_SPEED, 70);
  EXPECT_EQ(c.GAMETITLE, "");  // a present empty text stays empty
  // Gravity is present but unreadable, so it is 0 and not the default 0.175.
  EXPECT_EQ(c.PH_GRAVITY, 0.0f);
  EXPECT_EQ(FromText("[scroller]\nspeed=5\n").SCROLLER_SPEED, 5);
}

TEST(GlobalConsts, SizesThatCannotWorkTakeTheirDefaults) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    bool kept;
  };
  // The rows sit on both sides of the limits: 16384 is kept and 16385 refused for the editor
  // window, 240 kept and 241 refused for the text lines. "abc" is refused because it reads as 0.
  const Case cases[] = {
      {"graphics", "emulated width", "abc", false},     {"graphics", "emulated width", "0", false},
      {"graphics", "emulated width", "-50", false},     {"graphics", "emulated width", "400", true},
      {"graphics", "emulated height", "1e9", false},    {"editors", "mapedit winwidth", "0", false},
      {"editors", "mapedit winwidth", "100000", false}, {"editors", "mapedit winwidth", "-640", false},
      {"editors", "mapedit winwidth", "16384", true},   {"editors", "mapedit winheight", "16385", false},
      {"graphics", "default width", "0", false},        {"collision info", "tile width", "0", false},
      {"collision info", "tile height", "-16", false},  {"text view", "maximum lines", "1000000000", false},
      {"text view", "maximum lines", "0", false},       {"text view", "maximum lines", "240", true},
      {"text view", "maximum lines", "241", false},
  };
  const TGlobalConsts defaults = FromText("");
  // Missing keys take their defaults silently and must not be listed as refused.
  EXPECT_TRUE(defaults.RefusedValues.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    const TGlobalConsts got = FromText("[" + std::string(c.section) + "]\n" + c.key + " = " + c.value + "\n");
    const std::string key = c.key;
    // A double holds the float and integer fields alike without loss. The last branch stands for
    // "maximum lines", so a case with a new key needs a branch here and in the defaults below, or
    // it would be compared with TXV_MAXLINES.
    const double value = key == "emulated width"      ? got.GR_WIDTH
                         : key == "emulated height"   ? got.GR_HEIGHT
                         : key == "mapedit winwidth"  ? got.EDIT_MAPEDIT_WINWIDTH
                         : key == "mapedit winheight" ? got.EDIT_MAPEDIT_WINHEIGHT
                         : key == "default width"     ? got.DEF_GWIDTH
                         : key == "tile width"        ? got.TILE_WIDTH
                         : key == "tile height"       ? got.TILE_HEIGHT
                                                      : got.TXV_MAXLINES;
    const double def = key == "emulated width"      ? 320
                       : key == "emulated height"   ? 240
                       : key == "mapedit winwidth"  ? 640
                       : key == "mapedit winheight" ? 480
                       : key == "default width"     ? 640
                       : key == "tile width"        ? 16
                       : key == "tile height"       ? 16
                                                    : 25;
    if (c.kept) {
      EXPECT_EQ(value, std::stod(c.value));
      EXPECT_TRUE(got.RefusedValues.empty());
    } else {
      EXPECT_EQ(value, def);
      // Exactly one entry: a refused value is reported once and does not drag other settings
      // along.
      ASSERT_EQ(got.RefusedValues.size(), 1u);
      // The report must quote key and value as written in the file, for example "emulated width" =
      // "-50", so a user can find the line.
      EXPECT_NE(got.RefusedValues[0].find("\"" + key + "\" = \"" + c.value + "\""), std::string::npos)
          << got.RefusedValues[0];
    }
  }
}
