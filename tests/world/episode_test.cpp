// The sample episode that the build lays out in <build>/Data, read back
// through the engine's own readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/config.h"
#include "engine/ini.h"
#include "platform/embedded_data.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "resources/embedded.h"
#include "world/info.h"
#include "world/level.h"
#include "world/map_item_dictionary.h"
#include "world/object_factory.h"
#include "world/tile_set.h"

namespace fs = std::filesystem;

namespace {

// A class number the factory knows; while a class is not built yet its
// number still names it.
bool ClassExists(int acid) {
  const TClassNumber* c = FindClassNumber(acid);
  // A class with no Make passes on its number alone; one that has a Make must also yield an
  // object, as a null pointer counts as false here.
  return c && (!c->Make || CreateObjectByClassID(acid));
}

// The tests run in the build folder, so "Data/..." is the generated episode.
const fs::path kSourceTop = fs::path(__FILE__).parent_path().parent_path().parent_path();

// Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. A failed
// load is therefore recorded as a failure, and the constants are still built from whatever the
// parser holds.
TGlobalConsts EpisodeConsts() {
  TIniParser ini;
  EXPECT_TRUE(ini.LoadIniFile("Data/game.ini"));
  return TGlobalConsts::FromIni(ini);
}

// The numbered levels come first and the world map last, and an empty world map name is left out,
// so the level tests run over both kinds alike.
std::vector<std::string> LevelNames() {
  TGlobalConsts c = EpisodeConsts();
  std::vector<std::string> names = c.LVL_FILES;
  if (!c.LVL_WORLDMAP.empty()) names.push_back(c.LVL_WORLDMAP);
  return names;
}

// The extension includes its dot. With the error code passed in, a folder that can't be opened
// gives an empty list instead of an exception, so a caller has to check the count or its loop
// passes without testing anything. The order of the files is unspecified.
std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& ext) {
  std::vector<fs::path> files;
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
  // rfind with position 0 is a starts-with test. Paths outside Data/Graphics are still checked
  // when the pictures were not built.
  if (path.rfind("Data/Graphics/", 0) == 0 && !PicturesBuilt()) return "";
  std::string url = path;
  if (path.rfind("gen/", 0) == 0) {  // built into the program as incbin/<name>
    // Cutting four characters drops "gen/", so "gen/a.png" is looked up as "incbin/a.png" and then
    // loaded as "incbin::incbin/a.png". The data is registered under that name before LoadPixmap
    // is asked for it.
    std::string name = "incbin/" + path.substr(4);
    const TEmbeddedFile* f = FindEmbeddedFile(name.c_str());
    if (!f) return path + " is not built in";
    RegisterEmbeddedData(name, f->Data, f->Size);
    url = "incbin::" + name;
  }
  auto pm = LoadPixmap(url);
  if (!pm) return path + " does not load";
  // Integer division counts whole cells and ignores a leftover strip: a 100 x 40 picture with 16 x
  // 16 cells holds 6 * 2 = 12.
  int have = (pm->Width / cellW) * (pm->Height / cellH);
  // An exact picture is a single cell, so its size must equal the cell size, not merely be large
  // enough.
  if (exact && (pm->Width != cellW || pm->Height != cellH))
    return path + " is " + std::to_string(pm->Width) + " x " + std::to_string(pm->Height);
  if (have < cells) return path + " holds " + std::to_string(have) + " cells, needs " + std::to_string(cells);
  return "";
}

// Null stands for both a file that can't be opened and one that can't be parsed. The stream is
// tested first, so the reader is never handed a null one.
std::unique_ptr<TLevel> ReadLevel(const std::string& name) {
  auto level = TLevel::Create();
  TStreamPtr s = ReadFile("Data/Levels/" + name + ".map");
  if (!s || level->ReadLevelFile(s, false) != TLevelRead::Ok) return nullptr;
  return level;
}

}  // namespace

TEST(Episode, EveryListedPictureLoadsWithItsCells) {
  std::ifstream list(kSourceTop / "content/graphics/pictures.txt");
  // The list is read from the source tree while the pictures lie in the build folder, so either
  // can be absent without the other.
  if (!list || !PicturesBuilt()) GTEST_SKIP() << "no pictures built";
  std::string line;
  int checked = 0;
  while (std::getline(list, line)) {
    std::istringstream in(line);
    std::string path, flag;
    int w = 0, h = 0, cells = 0;
    // Blank lines, ';' comments and lines without a path and three numbers are passed over. The
    // flag is read separately because it is optional: when it is missing the string stays empty
    // and the size need not be exact.
    if (line.empty() || line[0] == ';' || !(in >> path >> w >> h >> cells)) continue;
    in >> flag;
    // Comparing the message with "" makes a failure print what is wrong with the picture.
    EXPECT_EQ(CheckPicture(path, w, h, cells, flag == "exact"), "");
    ++checked;
  }
  // Guards against a list whose lines are all passed over, which would otherwise succeed with
  // nothing checked.
  EXPECT_GT(checked, 50);
}

TEST(Episode, TextsAreMarkedUpAndTheirPicturesLoad) {
  auto texts = FilesIn("Data/Text", ".txt");
  EXPECT_GE(texts.size(), 16u);
  for (const auto& t : texts) {
    if (t.stem().string().rfind("ScrollerText", 0) == 0) continue;  // plain lines, no markup
    TStreamPtr s = ReadFile(t.string());
    ASSERT_TRUE(s) << t;
    int pages = 0;
    bool ended = false;
    // Reading stops at the end mark, so lines after it are not looked at; a file that runs out
    // first leaves ended false and fails below.
    while (!s->Eof() && !ended) {
      std::string l = s->ReadLine();
      std::string mark = l.size() >= 2 ? l.substr(0, 2) : l;
      if (mark == "^P" || mark == "^p") {
        ++pages;
      } else if (mark == "^E" || mark == "^e") {
        ended = true;
      } else if (mark == "^G" || mark == "^g") {
        // The picture's name is what follows the second comma: "^G10,20,3" gives "3" and so
        // help_image_3.png.
        std::string name = l.substr(l.find(',', l.find(',') + 1) + 1);
        EXPECT_EQ(CheckPicture("Data/Graphics/Help/help_image_" + name + ".png", 1, 1, 1, false), "") << t;
      } else if (mark != "^/") {
        // An unmarked line counts as text even when it is empty, so a blank line ahead of the
        // first page mark fails too. A "^/" line may stand anywhere.
        EXPECT_GT(pages, 0) << t << ": text before the first page";
      }
    }
    EXPECT_GT(pages, 0) << t;
    EXPECT_TRUE(ended) << t;
  }
}

TEST(Episode, LanguagesHoldTheSameKeysAndNameFilesThatExist) {
  std::map<std::string, std::set<std::string>> keys;
  for (const auto& f : FilesIn("Data/Languages", ".ini")) {
    TStreamPtr s = ReadFile(f.string());
    ASSERT_TRUE(s);
    std::string section;
    while (!s->Eof()) {
      std::string l = s->ReadLine();
      if (l.empty() || l[0] == ';') continue;
      // The section header, brackets included, is put in front of each key, so the same key in two
      // sections counts twice. Values are dropped: translations may differ, keys may not.
      if (l[0] == '[') section = l;
      else keys[f.stem().string()].insert(section + l.substr(0, l.find('=')));
    }
    TIniParser ini;
    ASSERT_TRUE(ini.LoadIniFile(f.string()));
    // A key missing from the ini falls back to "", which leaves a path with no file name before
    // its extension.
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
  // Checked first because operator[] would quietly create an empty set for a language that was not
  // found.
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
    ASSERT_TRUE(set.SetSheet(LoadPixmap("Data/Tileset/" + set.ImageFile + ".png"))) << f;
    std::set<int> collisions, types;
    // These flags gather over the whole set: one tile may supply the group, another the animation
    // and a third the foreground.
    bool grouped = false, animated = false, front = false;
    for (const auto& t : set.Tiles) {
      // Tiles is indexed by tile number, and numbers not in use hold null.
      if (!t) continue;
      collisions.insert(t->Collision);
      types.insert(t->TileInfo & TILEINFO_TYPEMASK);
      front = front || (t->TileInfo & TILEINFO_FOREGROUND);
      animated = animated || (t->AnimDelay > 0 && t->ImageIndex.size() > 1);
      // A negative ToggleTile means there is none. A pair counts when both tiles share a group
      // other than 0.
      grouped = grouped || (t->TileGroup != 0 && t->ToggleTile >= 0 &&
                            set.GetTileGroup(t->ToggleTile) == t->TileGroup);
      for (int cell : t->ImageIndex) EXPECT_LT(cell, set.TileCells) << f << " tile " << t->ID;
      if (t->ToggleTile >= 0) {
        EXPECT_TRUE(set.GetTile(t->ToggleTile)) << f << " tile " << t->ID;
      }
    }
    for (int c = 0; c <= 22; ++c) EXPECT_TRUE(collisions.count(c)) << f << " collision " << c;
    for (int t : {1, 2, 3, 4, 5, 10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 26, 27, 28})
      EXPECT_TRUE(types.count(t)) << f << " tile type " << t;
    EXPECT_TRUE(grouped && animated && front) << f;
    EXPECT_TRUE(set.GetTile(set.EdgeTile)) << f;

    // The .ini beside the .til must describe the same tiles. MaxTile is asserted before the loop
    // because both lists are indexed by the same numbers.
    TTileSet fromIni;
    fromIni.ReadTilesetIni(fs::path(f).replace_extension(".ini").string());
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
    // The file holds four bytes per 16 x 16 cell: a 320 x 160 picture has 20 * 10 = 200 cells and
    // needs 800 bytes.
    EXPECT_EQ(static_cast<int>(fs::file_size(f) / 4), (pm->Width / 16) * (pm->Height / 16)) << f;
  }
}

TEST(Episode, LevelsLoadWithBorderOnePlayerAndKnownItems) {
  auto items = TMapItemDictionary::Create();
  items->LoadDictionary();
  TGlobalConsts consts = EpisodeConsts();
  EXPECT_GE(consts.LVL_MAXLVL, 3);
  EXPECT_FALSE(consts.LVL_WORLDMAP.empty());
  // Collected over all the levels and compared after the loop, since the entrance to a level may
  // stand in any of them.
  std::set<int> entrances;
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
        // The border is two cells thick: in a level 40 wide, columns 0, 1, 38 and 39 must hold a
        // tile.
        bool border = x < 2 || y < 2 || x >= level->MapWidth - 2 || y >= level->MapHeight - 2;
        if (border) {
          EXPECT_NE(level->LevelMap[x][y], 0) << "border cell " << x << ", " << y;
        }
        for (const TLayer* layer : {&level->BackgroundMap, &level->LevelMap, &level->LevelOverMap}) {
          int t = (*layer)[x][y];
          // 0 is an empty cell; any other number must exist in the level's own tile set.
          EXPECT_TRUE(t == 0 || set.GetTile(t)) << "tile " << t << " at " << x << ", " << y;
        }
        int v = level->InfoLayer[x][y];
        if (IsActorInfo(v)) {
          // Fatal, because the class number read next has a meaning only for an item that exists.
          ASSERT_TRUE(items->ItemExists(v)) << "item " << v << " at " << x << ", " << y;
          int acid = items->GetACID(v);
          EXPECT_TRUE(ClassExists(acid)) << "class " << acid << " at " << x << ", " << y;
          // Adds one for any of the three player classes, so the total catches a level with no
          // player as well as one with two.
          players += acid == 1 || acid == 2 || acid == 6;
        } else if (IsTargetInfo(v)) {
          EXPECT_TRUE(level->InLevel(TargetX(v), TargetY(v))) << "target at " << x << ", " << y;
        } else if (IsLevelLink(v) && LinkKind(v) == LINK_ENTRANCE) {
          entrances.insert(LinkLevel(v));
        }
      }
    EXPECT_EQ(players, 1);
  }
  // The range includes LVL_MAXLVL itself, as levels are numbered from 0.
  for (int i = 0; i <= consts.LVL_MAXLVL; ++i) EXPECT_TRUE(entrances.count(i)) << "no entrance to level " << i;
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
    // Cells off the map read as type 0, so the door test can look one cell down and right at the
    // edges.
    auto type = [&](int x, int y) { return level->InLevel(x, y) ? set.GetTileInfo(level->LevelMap[x][y]) : 0; };
    for (int x = 0; x < level->MapWidth; ++x)
      for (int y = 0; y < level->MapHeight; ++y) {
        int t = type(x, y);
        // Picks one cell per door, the upper right one of a two by two block: with its top left at
        // (5, 8), just (6, 8) has a door below and none to its right. That is the cell whose info
        // must hold the target.
        bool door = t == TILETYPE_DOOR && type(x, y + 1) == TILETYPE_DOOR && type(x + 1, y) != TILETYPE_DOOR;
        bool switcher = t == TILETYPE_WALLSWITCH || t == TILETYPE_FLOORSWITCH || (t >= 10 && t <= 13);
        if (!door && !switcher) continue;
        int v = level->InfoLayer[x][y];
        ASSERT_TRUE(IsTargetInfo(v)) << "no target at " << x << ", " << y;
        int target = level->LevelMap[TargetX(v)][TargetY(v)];
        if (door) {
          EXPECT_EQ(set.GetCollisionInfo(target), 0) << "door at " << x << ", " << y;
        } else {
          // A tile that doesn't toggle gives back its own number, so equality means the switch
          // would change nothing.
          EXPECT_NE(set.GetToggledTile(target), target) << "switch at " << x << ", " << y;
        }
      }
  }
}

TEST(Episode, EveryPlaceableClassHasAMapItem) {
  auto items = TMapItemDictionary::Create();
  items->LoadDictionary();
  std::set<int> classes;
  // Items are numbered from 1, and those with class 0 create no object, so they are left out.
  for (int i = 1; i <= items->MaxItem; ++i)
    if (items->ItemExists(i) && items->GetACID(i) != 0) {
      classes.insert(items->GetACID(i));
      EXPECT_TRUE(ClassExists(items->GetACID(i))) << "item " << i;
    }
  // The reverse check: the loop above shows that the items name known classes, this one that no
  // class listed here lacks an item. Several items may share a class.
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
    // "RIFF" opens a WAV file; the size check then rules out one that is little more than a
    // header.
    EXPECT_EQ(s->ReadString(4), "RIFF") << name;
    EXPECT_GT(s->Size(), 1000) << name;
  }
  auto songs = FilesIn("Data/Music", ".ogg");
  EXPECT_GE(songs.size(), 2u);
  // Ogg streams begin with the capture pattern "OggS".
  for (const auto& f : songs) EXPECT_EQ(ReadFile(f.string())->ReadString(4), "OggS") << f;
  EXPECT_TRUE(fs::exists("Data/Music/" + EpisodeConsts().INTRO_MUSIC + ".ogg"));
}
