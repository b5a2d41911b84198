/*
 * Fills a TLanguage from one ini file, with built-in English for whatever the file lacks. Much of
 * the work is driven by tables: a row names a key, a pointer to the member to fill and a default,
 * and small readers walk the rows. LoadLanguage parses the file once and passes the same parser to
 * these readers, so a further plain text needs just a member and a row. Level titles and messages
 * instead take their number and defaults from GlobalConsts, which must be loaded first.
 */
#include "engine/text/language.h"

#include "engine/startup/config.h"
#include "engine/startup/ini.h"
#include "engine/startup/key_names.h"
#include "platform/filesystem.h"

namespace {

// Field is a pointer to member, not an address, so a constant row serves whichever TLanguage the
// reader is given. The other pointers are not owned; the tables set them to string literals.
struct TTextKey {
  const char* Section;
  const char* Key;
  std::string TLanguage::*Field;
  const char* Default;
};

struct TNumberKey {
  const char* Section;
  const char* Key;
  int32_t TLanguage::*Field;
  int32_t Default;
};

struct TItemList {
  const char* Section;
  std::vector<std::string> TLanguage::*Field;
  std::vector<std::string> Defaults;
};

using L = TLanguage;

// The "incbin::" defaults name embedded data, so the built-in fonts need no file on disk. LangID
// defaults to empty and later becomes part of localized file names.
const TTextKey kFonts[] = {
    {"file info", "language", &L::LangID, ""},
    {"fonts", "basic", &L::BasicFont, "incbin::incbin/font.ttf"},
    {"fonts", "menu", &L::MenuFont, "incbin::incbin/menufont.ttf"},
    {"fonts", "menu_title", &L::MenuTitleFont, "incbin::incbin/MenuTitle.ttf"},
};

const TTextKey kMenuHints[] = {
    {"menus", "arrows_t", &L::MenuArrows, "Arrows move"},
    {"menus", "enter_t", &L::MenuEnter, "Enter selects"},
    {"menus", "esc_back_t", &L::MenuEscBack, "ESC to back out"},
    {"menus", "esc_quit_t", &L::MenuEscQuit, "ESC to quit"},
    {"menus", "press_any_key", &L::MenuPressAnyKey, "Press any key"},
    {"menus", "escape_abort", &L::MenuEscAbort, "ESC to back out"},
};

const TTextKey kSkills[] = {
    {"status window", "skill1", &L::SkillEasy, "Easy"},
    {"status window", "skill2", &L::SkillNormal, "Normal"},
    {"status window", "skill3", &L::SkillHard, "Hard"},
};

const TNumberKey kMenuNumbers[] = {
    {"menus", "arrows_x", &L::MenuArrowsX, 3},     {"menus", "arrows_y", &L::MenuArrowsY, 85},
    {"menus", "enter_x", &L::MenuEnterX, 88},      {"menus", "enter_y", &L::MenuEnterY, 85},
    {"menus", "esc_back_x", &L::MenuEscBackX, 38}, {"menus", "esc_back_y", &L::MenuEscBackY, 93},
    {"menus", "esc_quit_x", &L::MenuEscQuitX, 51}, {"menus", "esc_quit_y", &L::MenuEscQuitY, 93},
};

// One box of the status screen; H only for location and skill, W 8-bit for the counters.
struct TStatusBox {
  const char* Prefix;
  int32_t L::*X;
  int32_t L::*Y;
  // Exactly one of W and CountW is set in a row: ReadStatusBox tests W and writes through CountW
  // when W is null.
  int32_t L::*W;
  uint8_t L::*CountW;
  int32_t L::*H;
  std::string L::*Title;
  int32_t L::*TitleX;
  int32_t L::*TitleY;
  int32_t DefX, DefY, DefW, DefH;
  const char* DefTitle;
  int32_t DefTitleX, DefTitleY;
};

// Pastes name into the member names, so Skill leads to StatusSkillX, StatusSkillW and so on. The
// initializer is positional: its order must match the fields of TStatusBox.
#define TEXT_BOX(name, prefix, x, y, w, h, title, tx, ty)                                  \
  {prefix, &L::Status##name##X, &L::Status##name##Y, &L::Status##name##W, nullptr,       \
   &L::Status##name##H, &L::Status##name##Title, &L::Status##name##TitleX,               \
   &L::Status##name##TitleY, x, y, w, h, title, tx, ty}
// The counter form leaves W and H null and sets CountW; the 0 lands in DefH, which is not used
// while H is null.
#define COUNT_BOX(name, prefix, x, y, w, title, tx, ty)                                    \
  {prefix, &L::Status##name##X, &L::Status##name##Y, nullptr, &L::Status##name##W,       \
   nullptr, &L::Status##name##Title, &L::Status##name##TitleX, &L::Status##name##TitleY, \
   x, y, w, 0, title, tx, ty}

// The location box starts at 15, 22, measures 162 by 20 and has its title at 68, 12. A counter's
// third number is a count instead, so the score has 8 digits.
const TStatusBox kStatusBoxes[] = {
    TEXT_BOX(Location, "location", 15, 22, 162, 20, "LOCATION", 68, 12),
    TEXT_BOX(Skill, "skill", 111, 79, 66, 10, "LEVEL", 126, 69),
    COUNT_BOX(Score, "score", 15, 55, 8, "SCORE", 30, 45),
    COUNT_BOX(Extra, "extra", 111, 55, 8, "EXTRA", 126, 45),
    COUNT_BOX(Keys, "keys", 55, 95, 4, "KEYS", 16, 96),
    COUNT_BOX(Ammo, "ammo", 151, 95, 3, "AMMO", 112, 96),
    COUNT_BOX(Lives, "lives", 63, 111, 2, "ZOLTS", 16, 112),
    COUNT_BOX(Drops, "drops", 159, 111, 2, "DROPS", 112, 112),
};

#undef TEXT_BOX
#undef COUNT_BOX

// Menu sections, read in this order: title, items, then the section's other texts.
struct TMenuSection {
  const char* Section;
  std::string L::*Title;
  const char* DefTitle;
  std::vector<std::string> L::*Items;  // null: no item list
  // Its length decides how many items are read, so it needs one entry for each menu item, even
  // where a language file supplies the text.
  std::vector<std::string> DefItems;
  std::vector<TTextKey> Extra;
};

// The table is built on the first call and then kept; the returned reference stays valid until
// static objects are destroyed at exit.
const std::vector<TMenuSection>& MenuSections() {
  static const std::vector<TMenuSection> sections = {
      {"main menu", &L::MainMenuTitle, "Main Menu", &L::MainMenuItems,
       {"NEW GAME", "LOAD GAME", "SAVE GAME", "CONFIGURE", "RETURN TO DEMO", "END GAME",
        "VUZEZU ZID & CO", "QUIT", "RETURN TO GAME"},
       {{"main menu", "ask", &L::MainMenuAskQuit, "REALLY QUIT?"},
        {"main menu", "info1", &L::MainMenuKeyQuit, "PRESS Y TO QUIT"}}},
      {"newgame menu", &L::NewgameMenuTitle, "New Game Menu", &L::NewgameMenuItems,
       {"BEGIN EASY GAME", "BEGIN NORMAL GAME", "BEGIN HARD GAME"},
       {{"newgame menu", "ingame", &L::NewgameIngame, "YOU'RE IN A GAME"},
        {"newgame menu", "info1", &L::NewgameAccept, "PRESS Y FOR NEW GAME"}}},
      {"load menu", &L::LoadMenuTitle, "Load Menu", nullptr, {}, {}},
      {"save menu", &L::SaveMenuTitle, "Save Menu", nullptr, {}, {}},
      {"options menu", &L::OptionsMenuTitle, "Configure", &L::OptionsMenuItems,
       {"GRAPHICS", "AUDIO", "CONTROLS", "LANGUAGE"}, {}},
      {"graphics menu", &L::GraphicsMenuTitle, "Graphics Menu", &L::GraphicsMenuItems,
       {"Resolution", "Color depth", "Refresh rate", "Windowed", "Apply settings"},
       {{"graphics menu", "failed", &L::GraphicsMenuFailed,
         "The new graphics mode could not be started; the previous one is used again."}}},
      {"audio menu", &L::AudioMenuTitle, "Audio Menu", &L::AudioMenuItems,
       {"Sound volume", "Music volume"}, {}},
      {"controls menu", &L::ControlsMenuTitle, "Controls Setup", &L::ControlsMenuItems,
       {"Up", "Right", "Down", "Left", "Jump", "Pogo", "Fire", "Status"},
       {{"controls menu", "newkey", &L::ControlsMenuNewKey, "Press new \"%1\" key"}}},
      {"language menu", &L::LanguageMenuTitle, "Language Menu", nullptr, {},
       {{"language menu", "restart", &L::LanguageMenuRestart,
         "You need to restart the game for all changes to take effect."}}},
      {"minigames menu", &L::MinigamesMenuTitle, "Vuzezu Zid & Co", nullptr, {}, {}},
  };
  return sections;
}

// The key strings are what language files rely on: renaming one makes existing translations fall
// back to the default. Members may be named differently, as "has_died" and MsgDied show. "%1" is
// stored as it stands; nothing here replaces it.
const TTextKey kMessages[] = {
    {"messages", "loading", &L::MsgLoading, "Loading..."},
    {"messages", "enter_map", &L::MsgEnterMap, "Zolt enters \"%1\""},
    {"messages", "demo", &L::MsgDemo, "DEMO"},
    {"messages", "has_died", &L::MsgDied, "You didn't make it past"},
    {"messages", "try_again", &L::MsgTryAgain, "Try Again"},
    {"messages", "exit_to_map", &L::MsgExitToMap, "Exit to %1"},
    {"messages", "game_over", &L::MsgGameover, "GAME OVER!"},
    {"messages", "paused", &L::MsgPaused, "PAUSED"},
    {"messages", "screenshot", &L::MsgScreenshot, "Screen saved"},
    {"messages", "debug", &L::MsgDebug, "Debug keys active"},
    {"messages", "empty", &L::MsgEmpty, "empty"},
    {"messages", "not_saved", &L::MsgNotSaved, "The game could not be saved."},
    {"messages", "not_loaded", &L::MsgNotLoaded, "This saved game could not be loaded."},
    {"messages", "on", &L::MsgOn, "on"},
    {"messages", "off", &L::MsgOff, "off"},
    {"messages", "godmode", &L::MsgGodmode, "God mode"},
    {"messages", "coords", &L::MsgCoords, "Coords"},
    {"messages", "framerate", &L::MsgFramerate, "Draw framerate"},
    {"messages", "draw_map", &L::MsgDrawMap, "Draw map"},
    {"messages", "draw_over", &L::MsgDrawOver, "Draw over"},
    {"messages", "draw_objects", &L::MsgDrawObjects, "Draw objects"},
    {"messages", "draw_grid", &L::MsgDrawGrid, "Draw collision grid"},
    {"messages", "slomo", &L::MsgSlomo, "Slow motion"},
    {"messages", "free_items", &L::MsgFreeItems, "Free Items!"},
    {"messages", "restart_map", &L::MsgRestartMap, "Restarting map..."},
    {"messages", "sounds_pause", &L::MsgSoundPause, "Sounds paused"},
    {"messages", "sounds_resume", &L::MsgSoundResume, "Sounds resumed"},
    {"messages", "blendmode", &L::MsgBlendMode, "Blend mode:"},
    {"messages", "lightblend", &L::MsgLightblend, "LIGHTBLEND"},
    {"messages", "shadeblend", &L::MsgShadeblend, "SHADEBLEND"},
    {"vuzezu zid", "win", &L::VuzezuZidWin, "You won!"},
    {"vuzezu zid", "win_all", &L::VuzezuZidWinAll, "PADDLE MASTER!"},
    {"vuzezu zid", "lose", &L::VuzezuZidLose, "You lost!"},
    {"vuzezu zid", "lose_all", &L::VuzezuZidLoseAll, "THE GULPMAW LIVES!"},
    {"vorid o derur", "win", &L::VovuvORozesWin, "You won!"},
    {"vorid o derur", "win_all", &L::VovuvORozesWinAll, "BONE MASTER!"},
    {"vorid o derur", "lose", &L::VovuvORozesLose, "You lost!"},
    {"vorid o derur", "lose_all", &L::VovuvORozesLoseAll, "BONE DUST!"},
};

// Names in "text files" are stored with their folder and extension.
struct TFileKey {
  const char* Key;
  std::string L::*Field;
  const char* Default;
  const char* Folder;
  const char* Ext;
};

const TFileKey kHelpFiles[] = {
    {"help_file_0", &L::HelpText0, "menu", "Data/Text/", ".txt"},
    {"help_file_1", &L::HelpText1, "game", "Data/Text/", ".txt"},
    {"help_file_2", &L::HelpText2, "story", "Data/Text/", ".txt"},
    {"help_file_3", &L::HelpText3, "order", "Data/Text/", ".txt"},
    {"help_file_4", &L::HelpText4, "about_vantor", "Data/Text/", ".txt"},
    {"help_file_5", &L::HelpText5, "help", "Data/Text/", ".txt"},
    {"victory", &L::EndText, "finale", "Data/Text/", ".txt"},
    {"scroller", &L::ScrollerText, "ScrollerText", "Data/Text/", ".txt"},
};

const TTextKey kErrors[] = {
    {"errors", "file_not_readable", &L::ErrorFileNotReadable, "%FILENAME% could not be read."},
    {"errors", "no_player", &L::ErrorNoPlayer, "ERROR: There's no Player on this Map!"},
};

void ReadText(TIniParser& ini, TLanguage& lang, const TTextKey& k) {
  lang.*k.Field = ini.GetString(k.Section, k.Key, k.Default);
}

// N is deduced from the array, so a table can grow without a separate count to keep in step. A
// vector does not match this parameter, which is why the Extra rows are read one by one.
template <std::size_t N>
void ReadTexts(TIniParser& ini, TLanguage& lang, const TTextKey (&keys)[N]) {
  for (const TTextKey& k : keys) ReadText(ini, lang, k);
}

// Items are read over the built-in list, whose length a file cannot change.
std::vector<std::string> ReadItems(TIniParser& ini, const char* section,
                                   const std::vector<std::string>& defaults) {
  // Keys count from 1 while the list counts from 0, so defaults[0] is the fallback for "item1".
  // With three defaults, an "item4" in the file is ignored.
  std::vector<std::string> items;
  for (std::size_t i = 0; i < defaults.size(); ++i)
    items.push_back(ini.GetString(section, "item" + std::to_string(i + 1), defaults[i]));
  return items;
}

void ReadStatusBox(TIniParser& ini, TLanguage& lang, const TStatusBox& b) {
  const std::string sec = "status window", p = b.Prefix;
  lang.*b.X = ini.GetInt(sec, p + "_x", b.DefX);
  lang.*b.Y = ini.GetInt(sec, p + "_y", b.DefY);
  // Both kinds of box use the same "_w" key, but the value means pixels in one and a number of
  // digits or slots in the other.
  if (b.W)
    lang.*b.W = ini.GetInt(sec, p + "_w", b.DefW);
  else
    lang.*b.CountW = static_cast<uint8_t>(ini.GetInt(sec, p + "_w", b.DefW));
  if (b.H) lang.*b.H = ini.GetInt(sec, p + "_h", b.DefH);
  lang.*b.Title = ini.GetString(sec, p + "_title", b.DefTitle);
  lang.*b.TitleX = ini.GetInt(sec, p + "_title_x", b.DefTitleX);
  lang.*b.TitleY = ini.GetInt(sec, p + "_title_y", b.DefTitleY);
}

// The range check lets LVL_MAXLVL exceed the length of the constant lists: an index past the end,
// or a negative one, gives an empty default.
std::string LevelEntry(const std::vector<std::string>& list, int32_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[i] : "";
}

}  // namespace

void TLanguage::LoadLanguage(const std::string& name) {
  TIniParser ini;
  ini.LoadIniFile(LanguagePath(name));

  ReadTexts(ini, *this, kFonts);

  // The defaults go in first because each entry is the fallback for its own key; code 65 reads
  // "keys[65]". Entry 0 is not looked up in the file and keeps its default. The list must already
  // hold 256 entries, as the loop assigns by index.
  KeyNames = GetDefaultKeyNames();
  for (int code = 1; code <= 255; ++code)
    KeyNames[code] = ini.GetString("keys", "keys[" + std::to_string(code) + "]", KeyNames[code]);
  YesKey = ini.GetInt("keys", "YesKey", 89);

  for (const TNumberKey& k : kMenuNumbers) this->*k.Field = ini.GetInt(k.Section, k.Key, k.Default);
  ReadTexts(ini, *this, kMenuHints);

  ReadTexts(ini, *this, kSkills);
  for (const TStatusBox& b : kStatusBoxes) ReadStatusBox(ini, *this, b);
  // The file gives the bare name only; with no key the result is
  // "Data/Graphics/status_presskey.png".
  StatusPressImage =
      "Data/Graphics/" + ini.GetString("status window", "press_image", "status_presskey") + ".png";
  StatusPressImageX = ini.GetInt("status window", "press_image_x", 56);
  StatusPressImageY = ini.GetInt("status window", "press_image_y", 124);

  for (const TMenuSection& m : MenuSections()) {
    this->*m.Title = ini.GetString(m.Section, "title", m.DefTitle);
    // Menus without an item list have a null member pointer here, and writing through it would be
    // undefined behaviour.
    if (m.Items) this->*m.Items = ReadItems(ini, m.Section, m.DefItems);
    for (const TTextKey& k : m.Extra) ReadText(ini, *this, k);
  }
  // Fixed names: a language file can change this menu's title but not its entries.
  MinigamesMenuItems = {"VUZEZU ZID", "VORID 'O' DERUR"};

  ReadTexts(ini, *this, kMessages);

  HelpMenuImage =
      "Data/Graphics/" + ini.GetString("text files", "help_menu_image", "helpmenu_items") + ".png";
  TextBottomImage = "Data/Graphics/Help/" +
                    ini.GetString("text files", "text_bottom_image", "help_border_bottom") + ".png";
  const int32_t items = ini.GetInt("text files", "help_menu_items", 6);
  // Zero and negative counts become 1 before the value is narrowed to 8 bits.
  HelpMenuItems = static_cast<uint8_t>(items > 1 ? items : 1);
  // Without a "victory" key, EndText becomes "Data/Text/finale.txt". Folder and extension are
  // added to names from the file as well, so those must be written without them.
  for (const TFileKey& f : kHelpFiles)
    this->*f.Field = f.Folder + ini.GetString("text files", f.Key, f.Default) + f.Ext;

  const TGlobalConsts& c = GlobalConsts;
  // Emptied first because the loop appends; a second load would otherwise put the new texts behind
  // the old ones.
  LevelTitles.clear();
  LevelMessages.clear();
  // The bound is inclusive: an LVL_MAXLVL of 16 gives 17 entries, for levels 0 to 16, so a level
  // number indexes both lists directly.
  for (int32_t i = 0; i <= c.LVL_MAXLVL; ++i) {
    const std::string n = std::to_string(i);
    LevelTitles.push_back(ini.GetString("levels", "title_level_" + n, LevelEntry(c.LVL_NAMES, i)));
    LevelMessages.push_back(
        ini.GetString("levels", "message_level_" + n, LevelEntry(c.LVL_MESSAGES, i)));
  }
  WorldmapTitle = ini.GetString("levels", "worldmap_title", c.LVL_WORLDMAP_TITLE);
  WorldmapMessage = ini.GetString("levels", "worldmap_message", c.LVL_WORLDMAP_MESSAGE);

  ReadTexts(ini, *this, kErrors);
}

// Builds the name only and does not check that such a file exists. With LangID "de", base name
// "menu" and extension "txt" the last part is "menu_de.txt"; an empty LangID, the default, still
// leaves the underscore: "menu_.txt".
std::string TLanguage::GetLocalizedFileName(const std::string& path) const {
  return ExtractDir(path) + "/" + StripAll(path) + "_" + LangID + "." + ExtractExt(path);
}


std::string LanguagePath(const std::string& name) { return "Data/Languages/" + name + ".ini"; }
