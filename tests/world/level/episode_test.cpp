// The sample episode that the build lays out in <build>/Data, read back
// through the engine's own readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/startup/config.h"
#include "engine/startup/ini.h"
#include "engine/text/textview.h"
#include "platform/embedded_data.h"
#include "platform/font.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "resources/embedded.h"
#include "tests/support/embedded_resources.h"
#include "tests/support/screen_probe.h"
#include "world/level/info.h"
#include "world/level/level.h"
#include "world/level/map_item_dictionary.h"
#include "world/level/tile_set.h"
#include "world/objects/object_factory.h"

namespace fs = std::filesystem;

namespace {

// A class number the factory knows; while a class is not built yet its
// number still names it.
bool ClassExists(int acid) {
  const TClassNumber* c = FindClassNumber(acid);
  // The null test comes first, so an unknown number gives false without touching Make. A class
  // that has a Make function must also hand back an object; being listed is not enough for it.
  return c && (!c->Make || CreateObjectByClassID(acid));
}

// The tests run in the build folder, so "Data/..." is the generated episode.
const fs::path kSourceTop = TARNOVEX_SOURCE_DIR;

// A missing game.ini is recorded with EXPECT, since the ASSERT macros return without a value and
// cannot be used in a function that returns one. The caller then goes on with whatever FromIni
// makes of the unfilled parser.
TGlobalConsts EpisodeConsts() {
  TIniParser ini;
  EXPECT_TRUE(ini.LoadIniFile("Data/game.ini"));
  return TGlobalConsts::FromIni(ini);
}

std::vector<std::string> LevelNames() {
  TGlobalConsts c = EpisodeConsts();
  std::vector<std::string> names = c.LVL_FILES;
  // The world map goes last, and only when game.ini names one. Tests that must leave it out, such
  // as the one for exits, walk LVL_FILES instead.
  if (!c.LVL_WORLDMAP.empty()) names.push_back(c.LVL_WORLDMAP);
  return names;
}

// Looks in the folder itself, not below it, and wants the extension with its dot. The order of the
// result is up to the file system, so callers must not rely on it.
std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& ext) {
  std::vector<fs::path> files;
  // With an error code the iterator does not throw on a missing folder but yields nothing. The
  // result is then an empty list, and a loop over it passes without a check, which is why several
  // callers test the count first.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ext) files.push_back(e.path());
  return files;
}

// Data/Graphics comes from the picture generator; a build without it checks
// only the rest of the episode.
bool PicturesBuilt() { return fs::exists("Data/Graphics"); }

// Empty when the picture loads and holds the cells; else what is wrong.
std::string CheckPicture(const std::string& path, int cellW, int cellH, int cells, bool exact) {
  // The leave to be absent covers paths below Data/Graphics/ alone. Built-in pictures and those in
  // other folders are still checked in a build without the generator.
  if (path.rfind("Data/Graphics/", 0) == 0 && !PicturesBuilt()) return "";
  std::string url = path;
  // A built-in picture is looked up by its embedded name and registered before the loader can find
  // it. "gen/hexdigits.png" loses its first four characters, becomes "incbin/hexdigits.png" and is
  // loaded as "incbin::incbin/hexdigits.png".
  if (path.rfind("gen/", 0) == 0) {  // built into the program as incbin/<name>
    std::string name = "incbin/" + path.substr(4);
    const TEmbeddedFile* f = FindEmbeddedFile(name.c_str());
    if (!f) return path + " is not built in";
    RegisterEmbeddedData(name, f->Data, f->Size);
    url = "incbin::" + name;
  }
  auto pm = LoadPixmap(url);
  if (!pm) return path + " does not load";
  // Whole cells across times whole cells down; a partial cell at the edge is dropped. A picture of
  // 100 x 50 cut into 48 x 48 holds 2 x 1 = 2 cells. Both cell sizes are divisors and must be
  // above zero. A call with 1, 1, 1 asks for no more than a picture that loads and is not empty.
  int have = (pm->Width / cellW) * (pm->Height / cellH);
  // An exact picture is a single cell, so its size must match to the pixel. Without the flag a
  // larger sheet is fine as long as it holds enough cells.
  if (exact && (pm->Width != cellW || pm->Height != cellH))
    return path + " is " + std::to_string(pm->Width) + " x " + std::to_string(pm->Height);
  if (have < cells) return path + " holds " + std::to_string(have) + " cells, needs " + std::to_string(cells);
  return "";
}

// Takes the bare name as game.ini lists it. A file that cannot be opened and one that the reader
// rejects both give null, so callers assert on the result before they use the level.
std::unique_ptr<TLevel> ReadLevel(const std::string& name) {
  auto level = TLevel::Create();
  TStreamPtr s = ReadFile("Data/Levels/" + name + ".map");
  if (!s || level->ReadLevelFile(s, false) != TLevelRead::Ok) return nullptr;
  return level;
}

// The markup lines of a text file up to its end mark, without comments.
std::vector<std::string> MarkupLines(const fs::path& file) {
  std::vector<std::string> lines;
  TStreamPtr s = ReadFile(file.string());
  // A file that does not open gives an empty list, not a failure. Nothing after the end mark is
  // read, in keeping with what TextsAreMarkedUpAndTheirPicturesLoad checks.
  while (s && !s->Eof()) {
    std::string l = s->ReadLine();
    std::string mark = l.substr(0, 2);
    // Marks are accepted in either case. The two-character cut is fine on short and empty lines,
    // which simply match no mark and are kept as text.
    if (mark == "^E" || mark == "^e") break;
    if (mark != "^/") lines.push_back(l);
  }
  return lines;
}

std::vector<fs::path> MarkedUpTexts() {
  std::vector<fs::path> texts;
  for (const auto& t : FilesIn("Data/Text", ".txt"))
    if (t.stem().string().rfind("ScrollerText", 0) != 0) texts.push_back(t);  // plain lines, no markup
  return texts;
}

// Searching backwards from position 0 can match only at the start of the line, so a mark in the
// middle of a text does not count.
bool IsPageMark(const std::string& l) { return l.rfind("^P", 0) == 0 || l.rfind("^p", 0) == 0; }
bool IsPictureMark(const std::string& l) { return l.rfind("^G", 0) == 0 || l.rfind("^g", 0) == 0; }

// "^C" shows as it is unless it begins a word and a hexadecimal digit follows.
std::string MisplacedColorCode(const std::string& line) {
  // Walks from caret to caret; the step at the end of the loop moves past the one just judged, or
  // the search would find it again for ever.
  for (std::size_t at = 0; (at = line.find('^', at)) != std::string::npos; ++at) {
    if (at + 1 >= line.size() || (line[at + 1] != 'C' && line[at + 1] != 'c')) continue;
    bool wordStart = at == 0 || line[at - 1] == ' ';
    bool digit = at + 2 < line.size() && std::isxdigit(static_cast<unsigned char>(line[at + 2]));
    // Returns the first offender with up to 12 characters of context for the failure message. "see
    // ^C4gem" passes and gives an empty string; "see^C4gem" gives "^C4gem", because the caret
    // follows a letter and not a space.
    if (!wordStart || !digit) return line.substr(at, 12);
  }
  return "";
}

// The rows the text view wraps one page into, with the margins its pictures
// give the rows they cover; measured in the current font.
int PageRows(const std::vector<std::string>& page, const TGlobalConsts& c) {
  // One margin per row, filled with the plain margins first. The pictures are worked in before any
  // text is wrapped, because a picture line may come after the text it narrows. TXV_MAXLINES must
  // be above zero, since the last row is used as an index below.
  std::vector<int> left(static_cast<std::size_t>(c.TXV_MAXLINES), c.TXV_MARGINLEFT);
  std::vector<int> right(static_cast<std::size_t>(c.TXV_MAXLINES), c.TXV_MARGINRIGHT);
  for (const std::string& l : page) {
    if (!IsPictureMark(l)) continue;
    // A picture line holds y, then x, then the name, parted by commas. "^G40,200,3" gives y 40, x
    // 200 and help_image_3.png.
    int y = std::atoi(l.c_str() + 2);
    int x = std::atoi(l.c_str() + l.find(',') + 1);
    auto pm = LoadPixmap("Data/Graphics/Help/help_image_" + l.substr(l.find(',', l.find(',') + 1) + 1) + ".png");
    // A picture that does not load leaves the margins as they are, so the page is still measured.
    // TextsAreMarkedUpAndTheirPicturesLoad is the test that reports it.
    if (!pm) continue;
    // The rows the picture touches, cut to the rows that exist so that the index stays inside the
    // margin lists. With a line height of 10, a picture at y 40 that is 25 high covers rows 30 /
    // 10 = 3 to 55 / 10 = 5.
    for (int r = std::max((y - 10) / c.TXV_LINEHEIGHT, 0);
         r <= std::min((y - 10 + pm->Height) / c.TXV_LINEHEIGHT, c.TXV_MAXLINES - 1); ++r) {
      auto row = static_cast<std::size_t>(r);
      // A picture that starts in the left half widens the left margin, otherwise the right one.
      // The larger value wins where pictures share a row. With x 20, width 50, padding 5 and a
      // window at 10, the left margin becomes 20 + 50 + 5 - 10 = 65.
      if (x < c.TXV_WINW / 2)
        left[row] = std::max(left[row], x + pm->Width + c.TXV_IMAGEPADDING - c.TXV_WINX);
      else
        right[row] = std::max(right[row], static_cast<int>(c.GR_WIDTH) - x + c.TXV_IMAGEPADDING - c.TXV_WINX);
    }
  }
  int rows = 0;
  for (const std::string& l : page) {
    if (IsPictureMark(l)) continue;
    std::string rest = l;
    // The body runs at least once, so an empty line takes up one row. Picture lines were skipped
    // above and take none.
    do {
      // Text past the last row borrows that row's margins instead of running off the list.
      // Counting goes on, so the failure shows how many rows the page really needs.
      std::size_t row = static_cast<std::size_t>(std::min(rows, c.TXV_MAXLINES - 1));
      int free = c.TXV_WINW - left[row] - right[row];
      for (int x = 0; !rest.empty();) {
        // A word keeps the space behind it, so the widths add up to that of the running text. The
        // last word of a line has none.
        std::string word = rest.substr(0, rest.find(' ') == std::string::npos ? rest.size() : rest.find(' ') + 1);
        int need = TextWidth(StripColorCode(word));
        // A word that does not fit moves to the next row, unless the row is still empty. Without
        // the test for x above 0, a word wider than the row would never be taken and the outer
        // loop would not end. With 100 pixels free, words of 60 and 50 take two rows.
        if (x + need > free && x > 0) break;
        rest.erase(0, word.size());
        // The colour code takes no room on the screen, so its three characters are left out of the
        // advance: "^C4gem " moves on by the width of "gem ".
        x += TextWidth(word.rfind("^C", 0) == 0 || word.rfind("^c", 0) == 0 ? word.substr(3) : word);
      }
      ++rows;
    } while (!rest.empty());
  }
  return rows;
}

}  // namespace

// The pictures the program loads, with the cells it cuts them into: actors,
// items and effects, the game session's, the menus', the help screen's, the
// mini-games' and the level editor's.
TEST(Episode, EveryPictureTheProgramLoadsHoldsItsCells) {
  // Skipped outright, because CheckPicture lets paths below Data/Graphics/ pass when that folder
  // is absent, and the table would then seem to have been checked.
  if (!PicturesBuilt()) GTEST_SKIP() << "no pictures built";
  // Path is relative to Data/Graphics. W and H are the size of one cell and Cells is the least
  // number of them, so a larger sheet passes too. Zolt.png with 48, 48, 100 is satisfied by 480 x
  // 480 pixels, which is 10 x 10 cells.
  struct Need {
    const char* Path;
    int W, H, Cells;
  };
  const Need needs[] = {
      {"Actors/Zolt.png", 48, 48, 100},          {"Actors/MapZolt.png", 16, 16, 27},
      {"Actors/Quillo.png", 48, 48, 16},         {"Actors/CloneZolt.png", 48, 48, 16},
      {"Actors/zoltshot.png", 16, 16, 6},        {"Actors/slug.png", 24, 24, 8},
      {"Actors/slug_poo.png", 16, 7, 2},         {"Actors/wubblet_green.png", 24, 24, 10},
      {"Actors/wubblet_red.png", 24, 24, 10},    {"Actors/wubblet_yellow.png", 24, 24, 10},
      {"Actors/wubblet_blue.png", 24, 24, 10},   {"Actors/wubb.png", 48, 48, 10},
      {"Actors/wubbwarden.png", 64, 64, 16},     {"Actors/Grumpcap.png", 32, 32, 4},
      {"Actors/snerk_sitting.png", 21, 26, 2},   {"Actors/item_blastrod.png", 16, 16, 2},
      {"Actors/item_keg_o_lumeron.png", 32, 25, 2}, {"Actors/item_morvani_gum.png", 16, 16, 2},
      {"Actors/item_marshmallow.png", 16, 16, 2}, {"Actors/item_chocolate_milk.png", 16, 16, 2},
      {"Actors/item_sourlings.png", 16, 16, 2},  {"Actors/item_sugar_crunchlets_cereal.png", 16, 16, 2},
      {"Actors/item_bag_o_sugar.png", 16, 16, 2}, {"Actors/item_pelloa.png", 16, 16, 2},
      {"Actors/item_gem_red.png", 16, 16, 2},    {"Actors/item_gem_yellow.png", 16, 16, 2},
      {"Actors/item_gem_blue.png", 16, 16, 2},   {"Actors/item_gem_green.png", 16, 16, 2},
      {"Actors/white.png", 3, 3, 1},             {"Actors/stars.png", 24, 13, 3},
      {"Actors/goodies_pickupImages.png", 24, 16, 10}, {"Actors/goodies_pickup_splash.png", 16, 16, 3},
      {"Actors/flag.png", 32, 40, 11},           {"progress.png", 48, 64, 6},
      {"demo.png", 1, 1, 1},                     {"hats.png", 48, 36, 2},
      {"hud.png", 77, 28, 1},                    {"hud_numbers.png", 8, 8, 11},
      {"status.png", 1, 1, 1},                   {"status_keys.png", 8, 8, 4},
      {"menu_graygrid.png", 1, 1, 1},            {"menu_icons.png", 8, 8, 6},
      {"helpmenu_cursor.png", 1, 1, 1},          {"Help/help_border_top.png", 1, 1, 1},
      {"Help/help_border_left.png", 1, 1, 1},    {"Help/help_border_right.png", 1, 1, 1},
      {"Help/help_border_bottom2.png", 1, 1, 1}, {"pw_paddle.png", 1, 1, 1},
      {"pw_ball.png", 1, 1, 1},                  {"pw_title.png", 1, 1, 1},
      {"snb_bone.png", 1, 1, 1},                 {"snb_skull.png", 1, 1, 1},
      {"snb_title.png", 1, 1, 1}};
  for (const Need& n : needs)
    EXPECT_EQ(CheckPicture(std::string("Data/Graphics/") + n.Path, n.W, n.H, n.Cells, false), "");
  TIniParser ini;
  ASSERT_TRUE(ini.LoadIniFile("Data/game.ini"));
  TGlobalConsts c = TGlobalConsts::FromIni(ini);
  EXPECT_EQ(CheckPicture("Data/Graphics/" + c.TITLE_IMAGE + ".png", 1, 1, 1, false), "");
  EXPECT_EQ(CheckPicture("Data/Graphics/" + c.MENU_BG_IMAGE + ".png", 1, 1, 1, false), "");
  // The level editor shows cell "image index" for every map item.
  auto items = TMapItemDictionary::Create();
  items->LoadDictionary();
  // Image indexes count from 0, so the sheet needs one cell more than the highest index in use:
  // index 41 needs 42 cells. Item numbers start at 1 and may have gaps, hence the ItemExists test.
  int cells = 0;
  for (int i = 1; i <= items->MaxItem; ++i)
    if (items->ItemExists(i)) cells = std::max(cells, items->GetImageIndex(i) + 1);
  EXPECT_EQ(CheckPicture("Data/Graphics/Enemies/Enemies.png", 16, 16, cells, false), "");
  EXPECT_EQ(CheckPicture("gen/hexdigits.png", 5, 8, 16, false), "");
}

TEST(Episode, EveryListedPictureLoadsWithItsCells) {
  // The list is read from the source tree, not from the build folder like the episode itself.
  std::ifstream list(kSourceTop / "content/graphics/pictures.txt");
  if (!list || !PicturesBuilt()) GTEST_SKIP() << "no pictures built";
  std::string line;
  int checked = 0;
  while (std::getline(list, line)) {
    std::istringstream in(line);
    // A line holds path, cell width, cell height, number of cells and, if wanted, the word
    // "exact". Fields end at white space, so a path cannot contain a space. When the last word is
    // missing the flag stays empty and a larger picture is accepted.
    std::string path, flag;
    int w = 0, h = 0, cells = 0;
    // Blank lines, comments and lines without a path and three numbers are passed over silently.
    // The count after the loop catches a list that has lost its entries or changed its form.
    if (line.empty() || line[0] == ';' || !(in >> path >> w >> h >> cells)) continue;
    in >> flag;
    EXPECT_EQ(CheckPicture(path, w, h, cells, flag == "exact"), "");
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

TEST(Episode, TextsAreMarkedUpAndTheirPicturesLoad) {
  // Counts the scroller texts as well, though the loop leaves them out. It also makes a missing
  // folder fail, since that would give the loop nothing to check.
  EXPECT_GE(FilesIn("Data/Text", ".txt").size(), 16u);
  for (const auto& t : MarkedUpTexts()) {
    TStreamPtr s = ReadFile(t.string());
    ASSERT_TRUE(s) << t;
    int pages = 0;
    bool ended = false;
    // Stops at the end mark or at the end of the file, whichever comes first. The flag tells the
    // two apart afterwards, so a text without its end mark fails.
    while (!s->Eof() && !ended) {
      std::string l = s->ReadLine();
      std::string mark = l.size() >= 2 ? l.substr(0, 2) : l;
      if (mark == "^P" || mark == "^p") {
        ++pages;
      } else if (mark == "^E" || mark == "^e") {
        ended = true;
      } else if (mark == "^G" || mark == "^g") {
        std::string name = l.substr(l.find(',', l.find(',') + 1) + 1);
        EXPECT_EQ(CheckPicture("Data/Graphics/Help/help_image_" + name + ".png", 1, 1, 1, false), "") << t;
      } else if (mark != "^/") {
        // An empty line counts as text here, so even a blank line ahead of the first page mark
        // fails. Comment lines may stand there.
        EXPECT_GT(pages, 0) << t << ": text before the first page";
        EXPECT_EQ(MisplacedColorCode(l), "") << t << ": a colour code that is shown as text";
      }
    }
    EXPECT_GT(pages, 0) << t;
    EXPECT_TRUE(ended) << t;
  }
}

// Text beyond the last row of a page is never shown.
TEST(Episode, TextPagesFitTheirRows) {
  OpenTestScreen(320, 240);
  RegisterTestResources();
  // The font is shared state that TextWidth reads. The previous one is kept and set again after
  // the pages are measured, so that later tests in the same run do not measure in this one.
  std::shared_ptr<TImageFont> before = GetImageFont();
  SetImageFont(LoadImageFont("incbin::incbin/font.ttf", 10, 1));
  TGlobalConsts c = EpisodeConsts();
  // PageRows sizes its margin lists by the first value and divides by the second, so both are
  // settled before it is called.
  ASSERT_GT(c.TXV_MAXLINES, 0);
  ASSERT_GT(c.TXV_LINEHEIGHT, 0);
  for (const auto& t : MarkedUpTexts()) {
    std::vector<std::vector<std::string>> pages;
    for (const std::string& l : MarkupLines(t)) {
      // A page mark opens a page and is not part of it, so it takes no row. Lines ahead of the
      // first mark belong to no page and are dropped here; the markup test reports them.
      if (IsPageMark(l)) pages.emplace_back();
      else if (!pages.empty()) pages.back().push_back(l);
    }
    for (std::size_t p = 0; p < pages.size(); ++p)
      EXPECT_LE(PageRows(pages[p], c), c.TXV_MAXLINES) << t << " page " << p + 1;
  }
  SetImageFont(before);
}

// Every key the language reader asks for, so that no text falls back to the
// built-in English.
TEST(Episode, LanguagesGiveEveryKey) {
  // A section with its keys in one string, parted by spaces; the loop below splits them. A key
  // newly read by the program has to be added here to be covered.
  const std::pair<const char*, const char*> sections[] = {
      {"file info", "language"},
      {"fonts", "basic menu menu_title"},
      {"keys", "YesKey"},
      {"menus",
       "arrows_x arrows_y arrows_t enter_x enter_y enter_t esc_back_x esc_back_y esc_back_t esc_quit_x esc_quit_y "
       "esc_quit_t press_any_key escape_abort"},
      {"status window", "skill1 skill2 skill3 press_image press_image_x press_image_y"},
      {"main menu", "title item1 item2 item3 item4 item5 item6 item7 item8 item9 ask info1"},
      {"newgame menu", "title item1 item2 item3 ingame info1"},
      {"load menu", "title"},
      {"save menu", "title"},
      {"options menu", "title item1 item2 item3 item4"},
      {"graphics menu", "title item1 item2 item3 item4 item5 failed"},
      {"audio menu", "title item1 item2"},
      {"controls menu", "title item1 item2 item3 item4 item5 item6 item7 item8 newkey"},
      {"language menu", "title restart"},
      {"minigames menu", "title"},
      {"messages",
       "loading enter_map demo has_died try_again exit_to_map game_over paused screenshot debug empty on off godmode "
       "coords framerate draw_map draw_over draw_objects draw_grid slomo free_items restart_map sounds_pause "
       "sounds_resume blendmode lightblend shadeblend"},
      {"vuzezu zid", "win win_all lose lose_all"},
      {"vorid o derur", "win win_all lose lose_all"},
      {"text files",
       "help_menu_image text_bottom_image help_menu_items help_file_0 help_file_1 help_file_2 help_file_3 "
       "help_file_4 help_file_5 victory scroller"},
      {"levels", "worldmap_title worldmap_message"},
      {"errors", "file_not_readable no_player"}};
  std::vector<std::pair<std::string, std::string>> keys;
  for (const auto& [section, names] : sections) {
    std::istringstream in(names);
    for (std::string k; in >> k;) keys.emplace_back(section, k);
  }
  // Each box needs seven keys, but the height is asked for only with "location" and "skill":
  // "location_h" must exist, "score_h" need not. That makes 8 x 7 - 6 = 50 keys.
  for (const char* box : {"location", "skill", "score", "extra", "keys", "ammo", "lives", "drops"})
    for (const char* part : {"_x", "_y", "_w", "_h", "_title", "_title_x", "_title_y"})
      if (std::string(part) != "_h" || std::string(box) == "location" || std::string(box) == "skill")
        keys.emplace_back("status window", std::string(box) + part);
  // The brackets are part of the key name, as in "keys[27]". Code 0 has no entry.
  for (int code = 1; code <= 255; ++code) keys.emplace_back("keys", "keys[" + std::to_string(code) + "]");
  // LVL_MAXLVL is the highest level number and not a count, so the loop includes it: with 3 there
  // are titles and messages for levels 0 to 3.
  for (int i = 0; i <= EpisodeConsts().LVL_MAXLVL; ++i) {
    keys.emplace_back("levels", "title_level_" + std::to_string(i));
    keys.emplace_back("levels", "message_level_" + std::to_string(i));
  }
  for (const char* language : {"english", "deutsch"}) {
    TIniParser ini;
    ASSERT_TRUE(ini.LoadIniFile(std::string("Data/Languages/") + language + ".ini"));
    // The control character serves as the default value, one that no readable text would consist
    // of. Getting it back means that the language file lacks the key.
    for (const auto& [section, key] : keys)
      EXPECT_NE(ini.GetString(section, key, "\x01"), "\x01") << language << " [" << section << "] " << key;
  }
}

TEST(Episode, LanguagesHoldTheSameKeysAndNameFilesThatExist) {
  // Maps the file name without its extension to its keys, each with its section in front, such as
  // "[levels]title_level_0". The same key in two sections therefore stays apart.
  std::map<std::string, std::set<std::string>> keys;
  for (const auto& f : FilesIn("Data/Languages", ".ini")) {
    TStreamPtr s = ReadFile(f.string());
    ASSERT_TRUE(s);
    std::string section;
    while (!s->Eof()) {
      std::string l = s->ReadLine();
      if (l.empty() || l[0] == ';') continue;
      // A section line is kept with its brackets and applies until the next one. The key is what
      // stands before the equals sign, spaces included, so "title =" and "title=" count as
      // different keys.
      if (l[0] == '[') section = l;
      else keys[f.stem().string()].insert(section + l.substr(0, l.find('=')));
    }
    TIniParser ini;
    ASSERT_TRUE(ini.LoadIniFile(f.string()));
    for (const char* k : {"help_file_0", "help_file_1", "help_file_2", "help_file_3", "help_file_4",
                          "help_file_5", "victory", "scroller"})
      EXPECT_TRUE(fs::exists("Data/Text/" + ini.GetString("text files", k, "") + ".txt")) << f << " " << k;
    EXPECT_EQ(CheckPicture("Data/Graphics/" + ini.GetString("text files", "help_menu_image", "") + ".png", 1, 1, 1,
                           false), "");
    EXPECT_EQ(CheckPicture("Data/Graphics/Help/" + ini.GetString("text files", "text_bottom_image", "") + ".png", 1,
                           1, 1, false), "");
    EXPECT_EQ(CheckPicture("Data/Graphics/" + ini.GetString("status window", "press_image", "") + ".png", 1, 1, 1,
                           false), "");
  }
  // Must come before the comparison: indexing a map adds an empty set for a missing name, and two
  // absent languages would compare as equal.
  ASSERT_TRUE(keys.count("english") && keys.count("deutsch"));
  EXPECT_EQ(keys["english"], keys["deutsch"]);
  EXPECT_GT(keys["english"].size(), 400u);  // 255 key names and every text
}

TEST(Episode, TileSetsLoadAndCoverEveryCollisionAndTileType) {
  auto sets = FilesIn("Data/Tileset", ".til");
  ASSERT_FALSE(sets.empty());
  for (const auto& f : sets) {
    TTileSet set;
    ASSERT_EQ(set.ReadTilesetFile(f.string()), TTilesetRead::Ok) << f;
    // The sheet lies beside the tile set and is loaded directly, so it is required even in a build
    // without Data/Graphics.
    ASSERT_TRUE(set.SetSheet(LoadPixmap("Data/Tileset/" + set.ImageFile + ".png"))) << f;
    std::set<int> collisions, types;
    bool grouped = false, animated = false, front = false;
    for (const auto& t : set.Tiles) {
      if (!t) continue;
      collisions.insert(t->Collision);
      // TileInfo holds the type together with flags such as the foreground one, so the type has to
      // be masked out before it is compared.
      types.insert(t->TileInfo & TILEINFO_TYPEMASK);
      front = front || (t->TileInfo & TILEINFO_FOREGROUND);
      animated = animated || (t->AnimDelay > 0 && t->ImageIndex.size() > 1);
      // Looks for a tile whose toggle partner belongs to the same group. Group 0 counts as no
      // group, and a negative ToggleTile as no partner. The three flags gather over the whole set,
      // so one tile of each kind is enough.
      grouped = grouped || (t->TileGroup != 0 && t->ToggleTile >= 0 &&
                            set.GetTileGroup(t->ToggleTile) == t->TileGroup);
      // Cells count from 0, so an index equal to TileCells is already one too far.
      for (int cell : t->ImageIndex) EXPECT_LT(cell, set.TileCells) << f << " tile " << t->ID;
      if (t->ToggleTile >= 0) {
        EXPECT_TRUE(set.GetTile(t->ToggleTile)) << f << " tile " << t->ID;
      }
    }
    // Both ends count, which makes 23 collision types. The tile types below have gaps: 6 to 9 and
    // 14 to 19 are not asked for.
    for (int c = 0; c <= 22; ++c) EXPECT_TRUE(collisions.count(c)) << f << " collision " << c;
    for (int t : {1, 2, 3, 4, 5, 10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 26, 27, 28})
      EXPECT_TRUE(types.count(t)) << f << " tile type " << t;
    EXPECT_TRUE(grouped && animated && front) << f;
    EXPECT_TRUE(set.GetTile(set.EdgeTile)) << f;

    // Reads the text form of the same set and compares it with the binary one. The path is copied
    // first because replace_extension changes the path it is called on.
    TTileSet fromIni;
    fromIni.ReadTilesetIni(fs::path(f).replace_extension(".ini").string());
    // The loop uses one index for both lists up to MaxTile, so the sizes must agree before it
    // starts.
    ASSERT_EQ(fromIni.MaxTile, set.MaxTile);
    for (int i = 0; i <= set.MaxTile; ++i)
      if (set.Tiles[i]) {
        EXPECT_EQ(fromIni.Tiles[i]->Collision, set.Tiles[i]->Collision);
        EXPECT_EQ(fromIni.Tiles[i]->ImageIndex, set.Tiles[i]->ImageIndex);
      }
  }
}

TEST(Episode, ChipSetHoldsOneCollisionPerCellOfItsPicture) {
  auto chips = FilesIn("Data/Tileset", ".tnx");
  ASSERT_FALSE(chips.empty());
  for (const auto& f : chips) {
    auto pm = LoadPixmap(fs::path(f).replace_extension(".png").string());
    ASSERT_TRUE(pm) << f;
    // A cell takes four bytes in the chip file and 16 x 16 pixels in the picture. A picture of 320
    // x 160 has 20 x 10 = 200 cells and goes with a file of 800 bytes.
    EXPECT_EQ(static_cast<int>(fs::file_size(f) / 4), (pm->Width / 16) * (pm->Height / 16)) << f;
  }
}

TEST(Episode, LevelsLoadWithBorderOnePlayerAndKnownItems) {
  auto items = TMapItemDictionary::Create();
  items->LoadDictionary();
  TGlobalConsts consts = EpisodeConsts();
  EXPECT_GE(consts.LVL_MAXLVL, 3);
  EXPECT_FALSE(consts.LVL_WORLDMAP.empty());
  // Gathered over the whole episode and judged after the loop, because a single level need not
  // hold the entrances and flag spots for the others.
  std::set<int> entrances, flags;
  for (const auto& name : LevelNames()) {
    SCOPED_TRACE(name);
    auto level = ReadLevel(name);
    ASSERT_TRUE(level);
    EXPECT_GE(level->MapWidth, 24);
    EXPECT_GE(level->MapHeight, 19);
    TTileSet set;
    ASSERT_EQ(set.ReadTilesetFile("Data/Tileset/" + level->Tileset + ".til"), TTilesetRead::Ok);
    if (!level->Background.empty()) {
      EXPECT_EQ(CheckPicture("Data/Graphics/Backgrounds/" + level->Background + ".png", 1, 1, 1, false), "");
    }
    EXPECT_TRUE(fs::exists("Data/Music/" + level->Music + ".ogg"));
    int players = 0;
    for (int x = 0; x < level->MapWidth; ++x)
      for (int y = 0; y < level->MapHeight; ++y) {
        // The border is two cells deep on each side: in a level 24 wide these are columns 0, 1, 22
        // and 23. Its cells must hold a tile but need not be solid, since the exits are border
        // tiles without collision.
        bool border = x < 2 || y < 2 || x >= level->MapWidth - 2 || y >= level->MapHeight - 2;
        if (border) {
          EXPECT_NE(level->LevelMap[x][y], 0) << "border cell " << x << ", " << y;
        }
        for (const TLayer* layer : {&level->BackgroundMap, &level->LevelMap, &level->LevelOverMap}) {
          // Tile 0 means an empty cell in these three layers; other numbers must exist in the
          // level's own tile set.
          int t = (*layer)[x][y];
          EXPECT_TRUE(t == 0 || set.GetTile(t)) << "tile " << t << " at " << x << ", " << y;
        }
        // One number per cell stands for an actor, a target or a link to a level. The tests below
        // sort it out, and a value that fits none of them is passed over.
        int v = level->InfoLayer[x][y];
        if (IsActorInfo(v)) {
          ASSERT_TRUE(items->ItemExists(v)) << "item " << v << " at " << x << ", " << y;
          int acid = items->GetACID(v);
          EXPECT_TRUE(ClassExists(acid)) << "class " << acid << " at " << x << ", " << y;
          // Classes 1, 2 and 6 count as players, each adding one to the sum. Exactly one is
          // required per level, world map included, so a second player of another class fails as
          // well.
          players += acid == 1 || acid == 2 || acid == 6;
        } else if (IsTargetInfo(v)) {
          EXPECT_TRUE(level->InLevel(TargetX(v), TargetY(v))) << "target at " << x << ", " << y;
        } else if (IsLevelLink(v) && LinkKind(v) == LINK_ENTRANCE) {
          entrances.insert(LinkLevel(v));
        } else if (IsLevelLink(v) && LinkKind(v) == LINK_FLAG) {
          flags.insert(LinkLevel(v));
        }
      }
    EXPECT_EQ(players, 1);
  }
  // Without its flag spot a completed level leaves the world map as it was.
  for (int i = 0; i <= consts.LVL_MAXLVL; ++i) {
    EXPECT_TRUE(entrances.count(i)) << "no entrance to level " << i;
    EXPECT_TRUE(flags.count(i)) << "no flag spot for level " << i;
  }
}

// The hero leaves a level by walking into its border columns, so a level
// needs a gap there; the levels together have exits at both edges.
TEST(Episode, LevelsHaveExitsAtTheirEdges) {
  bool anyLeft = false, anyRight = false;
  for (const auto& name : EpisodeConsts().LVL_FILES) {
    SCOPED_TRACE(name);
    auto level = ReadLevel(name);
    ASSERT_TRUE(level);
    TTileSet set;
    ASSERT_EQ(set.ReadTilesetFile("Data/Tileset/" + level->Tileset + ".til"), TTilesetRead::Ok);
    // True when both border columns are free in row y, so the way out is not blocked halfway. The
    // order of the two columns does not matter.
    auto open = [&](int x0, int x1, int y) {
      return set.GetCollisionInfo(level->LevelMap[x0][y]) == 0 && set.GetCollisionInfo(level->LevelMap[x1][y]) == 0;
    };
    bool left = false, right = false;
    // Leaves out the two border rows at the top and at the bottom. In a level 19 high, rows 2 to
    // 16 are searched.
    for (int y = 2; y < level->MapHeight - 2; ++y) {
      left = left || open(0, 1, y);
      right = right || open(level->MapWidth - 1, level->MapWidth - 2, y);
    }
    EXPECT_TRUE(left || right) << "no exit";
    anyLeft = anyLeft || left;
    anyRight = anyRight || right;
  }
  EXPECT_TRUE(anyLeft && anyRight);
}

// Between them the levels show every collision type, every tile type the hero
// acts on and every class the game places from a level. The hero double is a
// player of its own that ignores the keys, so no playable level holds it.
TEST(Episode, LevelsTogetherUseEveryMechanicAndClass) {
  auto items = TMapItemDictionary::Create();
  items->LoadDictionary();
  std::set<int> collisions, types, classes;
  for (const auto& name : LevelNames()) {
    auto level = ReadLevel(name);
    ASSERT_TRUE(level) << name;
    TTileSet set;
    ASSERT_EQ(set.ReadTilesetFile("Data/Tileset/" + level->Tileset + ".til"), TTilesetRead::Ok) << name;
    for (int x = 0; x < level->MapWidth; ++x)
      for (int y = 0; y < level->MapHeight; ++y) {
        // Only the middle layer counts here; a tile used just in the background or in front does
        // not show its mechanic. The sets grow over all levels, so a mechanic need appear in only
        // one of them.
        collisions.insert(set.GetCollisionInfo(level->LevelMap[x][y]));
        types.insert(set.GetTileInfo(level->LevelMap[x][y]));
        if (IsActorInfo(level->InfoLayer[x][y])) classes.insert(items->GetACID(level->InfoLayer[x][y]));
      }
  }
  for (int c = 0; c <= 22; ++c) EXPECT_TRUE(collisions.count(c)) << "collision " << c;
  for (int t : {1, 2, 3, 4, 5, 10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 26, 27, 28})
    EXPECT_TRUE(types.count(t)) << "tile type " << t;
  for (int c : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 30, 31, 32, 33, 34, 35, 36, 37, 39, 50, 51, 52, 53})
    EXPECT_TRUE(classes.count(c)) << "class " << c;
}

// Where the hero reads the target of a switch, socket or door, the info layer
// holds one; a door leads to a free cell, a switch or socket to a tile that
// changes when toggled.
TEST(Episode, SwitchesSocketsAndDoorsHaveTargets) {
  for (const auto& name : LevelNames()) {
    SCOPED_TRACE(name);
    auto level = ReadLevel(name);
    ASSERT_TRUE(level);
    TTileSet set;
    ASSERT_EQ(set.ReadTilesetFile("Data/Tileset/" + level->Tileset + ".til"), TTilesetRead::Ok);
    // Gives 0 outside the level, so the neighbours of a cell at the edge can be asked for without
    // reading past the map.
    auto type = [&](int x, int y) { return level->InLevel(x, y) ? set.GetTileInfo(level->LevelMap[x][y]) : 0; };
    for (int x = 0; x < level->MapWidth; ++x)
      for (int y = 0; y < level->MapHeight; ++y) {
        int t = type(x, y);
        // Picks one cell to stand for the whole door: the one with door below it and none to its
        // right. In a door two by two at columns 5 and 6, rows 8 and 9, that is 6, 8, and only
        // there is a target expected.
        bool door = t == TILETYPE_DOOR && type(x, y + 1) == TILETYPE_DOOR && type(x + 1, y) != TILETYPE_DOOR;
        bool switcher = t == TILETYPE_WALLSWITCH || t == TILETYPE_FLOORSWITCH || (t >= 10 && t <= 13);
        if (!door && !switcher) continue;
        int v = level->InfoLayer[x][y];
        // Ends the test at once, since the value is taken apart into map coordinates on the next
        // line and would mean nothing if it were no target.
        ASSERT_TRUE(IsTargetInfo(v)) << "no target at " << x << ", " << y;
        int target = level->LevelMap[TargetX(v)][TargetY(v)];
        if (door) {
          EXPECT_EQ(set.GetCollisionInfo(target), 0) << "door at " << x << ", " << y;
        } else {
          // A tile that toggling leaves alone comes back unchanged, and the switch would have no
          // visible effect.
          EXPECT_NE(set.GetToggledTile(target), target) << "switch at " << x << ", " << y;
        }
        // A floor or ceiling switch also toggles the cell up and to its left.
        if (t == TILETYPE_FLOORSWITCH && level->InLevel(x - 1, y - 1) &&
            !(TargetX(v) == x - 1 && TargetY(v) == y - 1)) {
          // The neighbour must neither toggle nor belong to a group. The check is left out when
          // that cell is the target itself, as for a switch at 12, 7 that aims at 11, 6.
          int beside = level->LevelMap[x - 1][y - 1];
          EXPECT_TRUE(set.GetToggledTile(beside) == beside && set.GetTileGroup(beside) == 0)
              << "the switch at " << x << ", " << y << " also changes the cell up and left of it";
        }
      }
  }
}

TEST(Episode, EveryPlaceableClassHasAMapItem) {
  auto items = TMapItemDictionary::Create();
  items->LoadDictionary();
  std::set<int> classes;
  // Items with class 0 are left out, as they name no class to build. The rest are checked in both
  // directions: the factory must know an item's class, and each class listed below must have an
  // item.
  for (int i = 1; i <= items->MaxItem; ++i)
    if (items->ItemExists(i) && items->GetACID(i) != 0) {
      classes.insert(items->GetACID(i));
      EXPECT_TRUE(ClassExists(items->GetACID(i))) << "item " << i;
    }
  // Includes class 6, which LevelsTogetherUseEveryMechanicAndClass leaves out: it can be placed
  // although no level of the episode does so.
  for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 31, 32, 33, 34, 35, 36, 37, 39, 50, 51, 52, 53})
    EXPECT_TRUE(classes.count(c)) << "class " << c;
}

TEST(Episode, SoundsAndLoopingMusicExist) {
  for (const char* name :
       {"zolt_jump", "zolt_fall", "zolt_helmethit", "zolt_pogo", "zolt_shoot", "zolt_noammo", "get_ammo",
        "get_score", "zolt_getlife", "get_drop", "zolt_die", "use_gem", "zolt_shot_hit", "slug_poo",
        "grumpcap_bounce", "hopsack_bounce", "get_gem", "enter_level", "status_show", "status_hide"}) {
    TStreamPtr s = ReadFile(std::string("Data/Sounds/") + name + ".wav");
    ASSERT_TRUE(s) << name;
    // WAV files begin with these four letters. Reading them shows that the file holds the right
    // format and not just the right name, and the size check turns away one with next to no sound
    // in it.
    EXPECT_EQ(s->ReadString(4), "RIFF") << name;
    EXPECT_GT(s->Size(), 1000) << name;
  }
  auto songs = FilesIn("Data/Music", ".ogg");
  // Without this count an empty music folder would let the loop pass. "OggS" is the mark that
  // opens an Ogg stream.
  EXPECT_GE(songs.size(), 2u);
  for (const auto& f : songs) EXPECT_EQ(ReadFile(f.string())->ReadString(4), "OggS") << f;
  EXPECT_TRUE(fs::exists("Data/Music/" + EpisodeConsts().INTRO_MUSIC + ".ogg"));
}
