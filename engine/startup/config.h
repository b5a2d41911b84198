#pragma once
// The game constants of "Data/game.ini" (all but the map items), read once at
// start into the one shared, read-only instance GlobalConsts.
#include <cstdint>
#include <string>
#include <vector>

class TIniParser;

class TGlobalConsts {
 public:
  // Reads "Data/game.ini"; a missing file gives the built-in defaults.
  static TGlobalConsts Create();
  // The constants a loaded game.ini yields.
  static TGlobalConsts FromIni(const TIniParser& ini);

  std::string GAMETITLE;
  std::string TITLE_IMAGE;
  uint8_t PLAYENGINEINTRO = 0;
  uint8_t EDIT_PRELOADPICS = 0;
  uint8_t EDIT_OPTIMIZEMAPS = 0;
  int32_t EDIT_MAPEDIT_WINWIDTH = 0, EDIT_MAPEDIT_WINHEIGHT = 0;
  std::string DEF_LANGUAGE;
  float GR_WIDTH = 0, GR_HEIGHT = 0;
  int32_t DEF_GWIDTH = 0, DEF_GHEIGHT = 0, DEF_GBITS = 0, DEF_GHERTZ = 0, DEF_MAXFPS = 0, DEF_WINDOWED = 0;
  float DEF_MUSICVOL = 0, DEF_SOUNDVOL = 0;
  uint8_t MAX_AMMO = 0, MAX_LIVES = 0, DEF_AMMO = 0, DEF_LIVES = 0;
  int32_t DEF_NEXT_LIFE_SCORE = 0;
  uint8_t DEF_NEXT_LIFE_DROPS = 0;
  std::vector<int32_t> ColorTable;  // palette, 0xRRGGBB; at most 256 entries
  std::string MENU_BG_IMAGE;
  int32_t MENU_POSX = 0, MENU_POSY = 0, MENU_WIDTH = 0, MENU_HEIGHT = 0;
  int32_t MENU_BACKCOLOR = 0, MENU_TEXTCOLOR1 = 0, MENU_TEXTCOLOR2 = 0;
  int32_t MINICHEATS = 0;
  int32_t TILE_WIDTH = 0, TILE_HEIGHT = 0;
  int32_t WIN_BORDERSTYLE = 0, WIN_COLOR1 = 0, WIN_COLOR2 = 0, WIN_COLOR3 = 0, WIN_BACKCOLOR = 0, WIN_TEXTCOLOR = 0;
  int32_t TXV_BACKCOLOR = 0, TXV_TEXTCOLOR = 0, TXV_MARGINLEFT = 0, TXV_MARGINRIGHT = 0, TXV_MARGINTOP = 0;
  int32_t TXV_MAXLINES = 0, TXV_LINEHEIGHT = 0, TXV_WINW = 0, TXV_WINH = 0, TXV_WINX = 0, TXV_WINY = 0;
  int32_t TXV_IMAGEPADDING = 0, TXV_PAGENUM_X = 0, TXV_PAGENUM_Y = 0, TXV_PAGENUM_COLOR = 0;
  std::string TXV_PAGENUM_FORMAT;
  int32_t INTRO_TEXTCOLOR = 0;
  std::string INTRO_MUSIC;
  std::string SCROLLER_FONTFILE;
  int32_t SCROLLER_FONTSIZE = 0, SCROLLER_COLOR = 0, SCROLLER_STARTBLOCK = 0, SCROLLER_SPEED = 0;
  uint8_t HS_TEXT_COLOR = 0, HS_BACK_COLOR = 0;
  int32_t HS_NAMES_X = 0, HS_NAMES_Y = 0, HS_NAMES_WIDTH = 0, HS_SCORES_X = 0, HS_SCORES_Y = 0;
  int32_t LVL_MAXLVL = 0;  // at most 999: the list holds at most 1000 levels
  int32_t LVL_LASTLEVEL = 0;
  std::vector<std::string> LVL_FILES, LVL_NAMES, LVL_MESSAGES;  // LVL_MAXLVL + 1 entries, or none
  std::string LVL_WORLDMAP, LVL_WORLDMAP_TITLE, LVL_WORLDMAP_MESSAGE;
  float PH_MAX_FALL_SPEED = 0, PH_GRAVITY = 0, PH_CW = 0;
  // One line per value that could not work and took its default (a size of 0
  // or less, or beyond 16384); the log writes them after its header.
  std::vector<std::string> RefusedValues;
};

// The 16 built-in palette entries.
extern const int32_t kDefaultColorTable[16];

// Holds the built-in defaults until the program entry loads "Data/game.ini"
// (after changing to the executable's folder); read-only afterwards. No
// static initialiser may read it.
extern const TGlobalConsts& GlobalConsts;

// Fills GlobalConsts from "Data/game.ini" in the current folder. Called once,
// by the program entry, before anything else reads the constants.
void LoadGlobalConsts();
