/*
 * Fills the game's constants from Data/game.ini, with a built-in default for each key that is
 * read. A single instance lives inside Instance(), starts out with the defaults alone and is
 * overwritten as a whole by LoadGlobalConsts, while other code reads it through the constant
 * reference GlobalConsts. Sizes pass a range check whose refusals are collected in RefusedValues,
 * and some other values are narrowed or capped. FromIni takes a parser and opens no file itself,
 * so it serves both the start-up defaults and the loaded file.
 */
#include "engine/startup/config.h"

#include <algorithm>

#include "engine/startup/ini.h"

const int32_t kDefaultColorTable[16] = {
    0x000000, 0x0000A8, 0x00A800, 0x00A8A8, 0xA80000, 0xA800A8, 0xA85400, 0xA8A8A8,
    0x545454, 0x5454FC, 0x54FC54, 0x54FCFC, 0xFC5454, 0xFC54FC, 0xFCFC54, 0xFCFCFC};

namespace {

constexpr int32_t kMaxColors = 256;
// The highest level number; as levels count from 0, each level list holds at most 1000 entries.
constexpr int32_t kMaxLevel = 999;

// The largest window, virtual screen or tile side anything here can open.
constexpr int32_t kMaxSize = 16384;
// The text view draws a fixed 320 x 240 area: no page shows more rows than
// it has pixel rows.
constexpr int32_t kMaxTextRows = 240;

// A value that cannot work takes its default, and the log says so.
void Refuse(TGlobalConsts& c, const TIniParser& ini, const char* section, const char* key, const std::string& def) {
  // The line is only stored here. It quotes the text from the file, read again as a string, since
  // the number parsed from it may look quite different.
  c.RefusedValues.push_back("game.ini: [" + std::string(section) + "] \"" + key + "\" = \"" +
                            ini.GetString(section, key, "") + "\" cannot be used, " + def + " is taken instead");
}

// A size: 1 to kMaxSize (or max), else the default.
int32_t Size(TGlobalConsts& c, const TIniParser& ini, const char* section, const char* key, int32_t def,
             int32_t max = kMaxSize) {
  // A missing key yields def, which lies inside the range, so only a value really given can be
  // refused. A tile width of 0 becomes 16 and leaves a line in RefusedValues.
  const int32_t v = ini.GetInt(section, key, def);
  if (v >= 1 && v <= max) return v;
  Refuse(c, ini, section, key, std::to_string(def));
  return def;
}

float SizeFloat(TGlobalConsts& c, const TIniParser& ini, const char* section, const char* key, float def) {
  const float v = ini.GetFloat(section, key, def);
  // Written as what is accepted, so NaN, which fails every comparison, is refused as well.
  if (v >= 1.0f && v <= static_cast<float>(kMaxSize)) return v;
  // The cast makes the message say "320" instead of "320.000000"; the defaults passed in are whole
  // numbers.
  Refuse(c, ini, section, key, std::to_string(static_cast<int32_t>(def)));
  return def;
}

// 8-bit fields keep the low byte of the integer read.
uint8_t Byte(const TIniParser& ini, const char* section, const char* key, int32_t def) {
  // 300 is stored as 44 and -1 as 255; neither is refused or reported.
  return static_cast<uint8_t>(ini.GetInt(section, key, def));
}

TGlobalConsts& Instance() {
  // Built on the first call from a parser that has loaded nothing, so the constants are usable
  // before LoadGlobalConsts has run.
  static TGlobalConsts consts = TGlobalConsts::FromIni(TIniParser());
  return consts;
}

}  // namespace

// Bound once to the one instance, so a later load shows through it without any reader having to
// fetch it again.
const TGlobalConsts& GlobalConsts = Instance();

// Replaces the strings and tables too: a reference or iterator into ColorTable or the level lists
// must not be kept across this call.
void LoadGlobalConsts() { Instance() = TGlobalConsts::Create(); }

TGlobalConsts TGlobalConsts::Create() {
  TIniParser ini;
  ini.LoadIniFile("Data/game.ini");
  return FromIni(ini);
}

// The order of the reads matters in places, as some defaults are taken from fields of c that were
// filled earlier.
TGlobalConsts TGlobalConsts::FromIni(const TIniParser& ini) {
  TGlobalConsts c;
  c.GAMETITLE = ini.GetString("game", "title", "untitled game");
  c.TITLE_IMAGE = ini.GetString("game", "title_image", "title");
  c.PLAYENGINEINTRO = Byte(ini, "game", "play engine intro", 1);

  c.EDIT_PRELOADPICS = Byte(ini, "editors", "preload pics", 1);
  c.EDIT_OPTIMIZEMAPS = Byte(ini, "editors", "optimize maps", 1);
  c.EDIT_MAPEDIT_WINHEIGHT = Size(c, ini, "editors", "mapedit winheight", 480);
  c.EDIT_MAPEDIT_WINWIDTH = Size(c, ini, "editors", "mapedit winwidth", 640);

  c.DEF_LANGUAGE = ini.GetString("language", "Default language", "");

  // The renderer divides the mode's size by these when it is created with a negative size, so the
  // lower limit of 1 also keeps zero out of that division.
  c.GR_WIDTH = SizeFloat(c, ini, "graphics", "emulated width", 320.0f);
  c.GR_HEIGHT = SizeFloat(c, ini, "graphics", "emulated height", 240.0f);
  c.DEF_GWIDTH = Size(c, ini, "graphics", "default width", 640);
  c.DEF_GHEIGHT = Size(c, ini, "graphics", "default height", 480);
  c.DEF_GBITS = ini.GetInt("graphics", "default color depth", 32);
  c.DEF_GHERTZ = ini.GetInt("graphics", "default refresh rate", 60);
  c.DEF_MAXFPS = ini.GetInt("graphics", "default framelimit", 60);
  c.DEF_WINDOWED = ini.GetInt("graphics", "default start windowed", 1);

  c.DEF_MUSICVOL = ini.GetFloat("sound", "default music volume", 0.2f);
  c.DEF_SOUNDVOL = ini.GetFloat("sound", "default sound volume", 1.0f);

  c.MAX_AMMO = Byte(ini, "gamestate", "maximum ammo", 255);
  c.MAX_LIVES = Byte(ini, "gamestate", "maximum lives", 255);
  c.DEF_AMMO = Byte(ini, "gamestate", "default ammo", 5);
  c.DEF_LIVES = Byte(ini, "gamestate", "default lives", 3);
  c.DEF_NEXT_LIFE_SCORE = ini.GetInt("gamestate", "default next life score", 20000);
  c.DEF_NEXT_LIFE_DROPS = Byte(ini, "gamestate", "default next life drops", 100);

  // A negative count means the built-in 16; the table holds at most 256.
  int32_t colors = ini.GetInt("color table", "colors", 16);
  // Zero is not negative and stays: the table is then empty and PaletteColor answers 0 for each
  // index.
  if (colors < 0) colors = 16;
  colors = std::min(colors, kMaxColors);
  // Entries past the built-in 16 default to black. With "colors" at 20 and no entries given, the
  // table holds the 16 built-in colours and four times 0.
  for (int32_t i = 0; i < colors; ++i)
    c.ColorTable.push_back(ini.GetInt("color table", "color" + std::to_string(i), i < 16 ? kDefaultColorTable[i] : 0));

  c.MENU_BG_IMAGE = ini.GetString("menus", "background image", "menu");
  c.MENU_POSX = ini.GetInt("menus", "window position x", 75);
  c.MENU_POSY = ini.GetInt("menus", "window position y", 69);
  c.MENU_WIDTH = ini.GetInt("menus", "window width", 159);
  c.MENU_HEIGHT = ini.GetInt("menus", "window height", 101);
  c.MENU_BACKCOLOR = ini.GetInt("menus", "background color", 7);
  c.MENU_TEXTCOLOR1 = ini.GetInt("menus", "text color", 2);
  c.MENU_TEXTCOLOR2 = ini.GetInt("menus", "selected text color", 10);
  c.MINICHEATS = ini.GetInt("menus", "cheats allowed", 0);

  c.TILE_WIDTH = Size(c, ini, "collision info", "tile width", 16);
  c.TILE_HEIGHT = Size(c, ini, "collision info", "tile height", 16);

  c.WIN_BORDERSTYLE = ini.GetInt("windows", "border style", 0);
  // The window colours are indices into ColorTable, not RGB values. With the built-in table, 9, 3
  // and 11 are 0x5454FC, 0x00A8A8 and 0x54FCFC; an index outside the table draws black.
  c.WIN_COLOR1 = ini.GetInt("windows", "border color1", 9);
  c.WIN_COLOR2 = ini.GetInt("windows", "border color2", 3);
  c.WIN_COLOR3 = ini.GetInt("windows", "border color3", 11);
  c.WIN_TEXTCOLOR = ini.GetInt("windows", "text color", 0);
  c.WIN_BACKCOLOR = ini.GetInt("windows", "background color", 15);

  c.TXV_BACKCOLOR = ini.GetInt("text view", "background color", 4);
  c.TXV_TEXTCOLOR = ini.GetInt("text view", "default text color", 14);
  c.TXV_MARGINLEFT = ini.GetInt("text view", "default margin left", 2);
  c.TXV_MARGINRIGHT = ini.GetInt("text view", "default margin right", 2);
  c.TXV_MARGINTOP = ini.GetInt("text view", "default margin top", 2);
  // Every page holds two arrays of this many rows.
  c.TXV_MAXLINES = Size(c, ini, "text view", "maximum lines", 25, kMaxTextRows);
  c.TXV_LINEHEIGHT = ini.GetInt("text view", "line height", 10);
  c.TXV_WINX = ini.GetInt("text view", "window position x", 8);
  c.TXV_WINY = ini.GetInt("text view", "window position y", 8);
  c.TXV_WINW = ini.GetInt("text view", "window width", 304);
  c.TXV_WINH = ini.GetInt("text view", "window height", 208);
  c.TXV_IMAGEPADDING = ini.GetInt("text view", "image padding", 6);
  c.TXV_PAGENUM_X = ini.GetInt("text view", "page number position x", 294);
  c.TXV_PAGENUM_Y = ini.GetInt("text view", "page number position y", 226);
  c.TXV_PAGENUM_COLOR = ini.GetInt("text view", "page number color", 13);
  c.TXV_PAGENUM_FORMAT = ini.GetString("text view", "page number format", "%p/%m");

  c.INTRO_TEXTCOLOR = ini.GetInt("intro", "text color", 265267200);
  c.INTRO_MUSIC = ini.GetString("intro", "music", "");

  c.SCROLLER_FONTFILE = ini.GetString("scroller", "fontfile", "incbin::incbin/font.ttf");
  c.SCROLLER_FONTSIZE = ini.GetInt("scroller", "fontsize", 20);
  c.SCROLLER_COLOR = ini.GetInt("scroller", "text color", 16777215);
  c.SCROLLER_STARTBLOCK = ini.GetInt("scroller", "start block", -1);
  // Follows the frame limit unless set, so DEF_MAXFPS has to be read first: a limit of 50 gives a
  // speed of 50.
  c.SCROLLER_SPEED = ini.GetInt("scroller", "speed", c.DEF_MAXFPS);

  // These two colours are stored in 8 bits, unlike the window colours, so -1 in the file turns
  // into 255 here.
  c.HS_TEXT_COLOR = Byte(ini, "highscores", "text color", 8);
  c.HS_BACK_COLOR = Byte(ini, "highscores", "back color", 7);
  c.HS_NAMES_X = ini.GetInt("highscores", "names x", 24);
  c.HS_NAMES_Y = ini.GetInt("highscores", "names y", 67);
  c.HS_NAMES_WIDTH = ini.GetInt("highscores", "names width", 165);
  c.HS_SCORES_X = ini.GetInt("highscores", "scores x", 295);
  c.HS_SCORES_Y = ini.GetInt("highscores", "scores y", 67);

  // Without the key this is -1, the loop below does not run and the three level lists stay empty.
  c.LVL_MAXLVL = std::min(ini.GetInt("levels", "max level", -1), kMaxLevel);
  // Its default is the capped maximum from the line above, so the two lines cannot change places.
  c.LVL_LASTLEVEL = ini.GetInt("levels", "final level", c.LVL_MAXLVL);
  // Counts up to and including LVL_MAXLVL: a maximum of 2 gives the levels 0, 1 and 2. Each pass
  // appends once to all three lists, so one index fits them all, and a level without a file entry
  // is called "Level" plus its number.
  for (int32_t i = 0; i <= c.LVL_MAXLVL; ++i) {
    std::string n = std::to_string(i);
    c.LVL_FILES.push_back(ini.GetString("levels", "level" + n, "Level" + n));
    c.LVL_NAMES.push_back(ini.GetString("levels", "title" + n, ""));
    c.LVL_MESSAGES.push_back(ini.GetString("levels", "message" + n, ""));
  }
  c.LVL_WORLDMAP = ini.GetString("levels", "worldmap", "");
  c.LVL_WORLDMAP_TITLE = ini.GetString("levels", "worldmap title", "");
  c.LVL_WORLDMAP_MESSAGE = ini.GetString("levels", "worldmap message", "");

  c.PH_MAX_FALL_SPEED = ini.GetFloat("actor physics", "max fall speed", 5.0f);
  c.PH_GRAVITY = ini.GetFloat("actor physics", "gravity", 0.175f);
  c.PH_CW = ini.GetFloat("actor physics", "cw", 0.0625f);
  return c;
}
