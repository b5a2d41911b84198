// The episode generator on a copy of the sources, as a level author runs it
// through the build: what it refuses and what it leaves in Data/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/stream.h"
#include "tests/support/episode_tool.h"
#include "world/level/info.h"
#include "world/level/level.h"
#include "world/level/tile_set.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }


// What the level editor does to a level: a crate at (4, 5), saved.
void PaintCrate(const fs::path& map) {
  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(ReadFile(map.string()), false), TLevelRead::Ok);
  level.LevelMap[4][5] = 21;
  level.SaveLevel(map.string(), LAYER_ALL);
}

int Generate(const fs::path& content, const fs::path& data, std::string& err) {
  return RunEpisodeTool("'" + content.string() + "' '" + data.string() + "'", err);
}

// A file of Data/ back into its source in content.
int BackToText(const fs::path& content, const fs::path& file, std::string& err) {
  return RunEpisodeTool("--text '" + content.string() + "' '" + file.string() + "'", err);
}

class EpisodeBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    Work = fs::temp_directory_path() / ("tarnovex_episode_" + std::to_string(::getpid()));
    fs::remove_all(Work);
    Content = Work / "content";
    Data = Work / "Data";
    const fs::path source = fs::path(TARNOVEX_SOURCE_DIR) / "content";
    fs::create_directories(Content);
    fs::copy_file(source / "game.ini", Content / "game.ini");
    for (const char* folder : {"Languages", "levels", "tilesets", "text", "sounds", "music"})
      fs::copy(source / folder, Content / folder, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(Work); }
  static fs::path source() { return fs::path(TARNOVEX_SOURCE_DIR) / "content"; }

  fs::path Work, Content, Data;
};

TEST_F(EpisodeBuild, AFileWhoseSourceIsGoneLeavesDataAndTheRestStays) {
  std::string err;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  ASSERT_TRUE(fs::exists(Data / "Levels" / "ridge.map"));
  const std::string chips = Read(Data / "Tileset" / "meadow_chips.png");
  fs::create_directories(Data / "Graphics");
  std::ofstream(Data / "Graphics" / "drawn.png") << "the picture tool's";
  fs::remove(Content / "levels" / "ridge.txt");
  fs::remove(Content / "text" / "order.txt");
  Generate(Content, Data, err);  // the episode's own checks may object to the gap; the files must follow
  EXPECT_FALSE(fs::exists(Data / "Levels" / "ridge.map"));
  EXPECT_FALSE(fs::exists(Data / "Text" / "order.txt"));
  EXPECT_TRUE(fs::exists(Data / "Levels" / "glade.map"));
  EXPECT_TRUE(fs::exists(Data / "Text" / "help.txt"));
  EXPECT_EQ(Read(Data / "Tileset" / "meadow_chips.png"), chips);
  EXPECT_TRUE(fs::exists(Data / "Graphics" / "drawn.png"));
}

TEST_F(EpisodeBuild, ALevelWithoutItsHeroFailsTheBuildNamingIt) {
  const fs::path glade = Content / "levels" / "glade.txt";
  std::string text = Read(glade);
  const std::size_t hero = text.find("Z = 2 ");
  ASSERT_NE(hero, std::string::npos);
  text.replace(hero, 6, "Z = 30 ");  // a blast rod where the hero stood
  std::ofstream(glade, std::ios::binary) << text;
  std::string err;
  EXPECT_EQ(Generate(Content, Data, err), 1);
  EXPECT_NE(err.find("glade.txt: no hero"), std::string::npos) << err;
  EXPECT_EQ(err.find("worldmap.txt"), std::string::npos) << err;
}

// Files of Data/ changed since the build wrote them: the level editor's save,
// a text edited by hand. The build names each, says how on, and changes
// nothing, not even the files whose sources changed meanwhile.
TEST_F(EpisodeBuild, AFileChangedSinceTheBuildStopsItNamingTheFileAndNothingChanges) {
  std::string err;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  const fs::path glade = Data / "Levels" / "glade.map", help = Data / "Text" / "help.txt";
  PaintCrate(glade);
  const std::string edited = Read(glade), helpEdited = Read(help) + "x\r\n";
  Write(help, helpEdited);
  const std::string orderBefore = Read(Data / "Text" / "order.txt");
  std::ofstream(Content / "text" / "order.txt", std::ios::app) << "one more line\n";
  std::ofstream(Content / "levels" / "glade.txt", std::ios::app) << "; the author's next step\n";

  EXPECT_EQ(Generate(Content, Data, err), 1);
  for (const fs::path& f : {glade, help}) EXPECT_NE(err.find(f.string() + " was changed since the build wrote it"), std::string::npos) << err;
  EXPECT_NE(err.find("--text " + Content.string() + " " + glade.string()), std::string::npos) << err;
  EXPECT_NE(err.find("delete " + glade.string() + " and build again"), std::string::npos) << err;
  EXPECT_NE(err.find("bring it back into its source in"), std::string::npos) << err;
  EXPECT_EQ(Read(glade), edited);
  EXPECT_EQ(Read(help), helpEdited);
  EXPECT_EQ(Read(Data / "Text" / "order.txt"), orderBefore);

  // Deleting both takes the sources' versions.
  fs::remove(glade);
  fs::remove(help);
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  EXPECT_NE(Read(glade), edited);
  EXPECT_TRUE(fs::exists(help));
  EXPECT_NE(Read(Data / "Text" / "order.txt"), orderBefore);
}

TEST_F(EpisodeBuild, AChangedFileWhoseSourceIsGoneStaysAndFilesTheBuildNeverWroteStay) {
  std::string err;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  const fs::path ridge = Data / "Levels" / "ridge.map", made = Data / "Levels" / "cave.map";
  PaintCrate(ridge);
  const std::string edited = Read(ridge);
  Write(made, "the level editor's new level");
  fs::remove(Content / "levels" / "ridge.txt");
  Generate(Content, Data, err);
  EXPECT_NE(err.find(ridge.string() + " was changed since the build wrote it, and its source is gone"), std::string::npos)
      << err;
  EXPECT_EQ(Read(ridge), edited);
  EXPECT_EQ(Read(made), "the level editor's new level");

  fs::remove(ridge);
  Generate(Content, Data, err);
  EXPECT_EQ(err.find("was changed"), std::string::npos) << err;
  EXPECT_EQ(Read(made), "the level editor's new level");
  // A source for the editor's level would replace what the build never wrote: it stops.
  fs::copy_file(source() / "levels" / "glade.txt", Content / "levels" / "cave.txt");
  Generate(Content, Data, err);
  EXPECT_NE(err.find(made.string() + " was not written by the build"), std::string::npos) << err;
  EXPECT_EQ(Read(made), "the level editor's new level");
}

// Every shipped level and the tile set, back into text and built again: the
// sources come back as they are and Data/ byte for byte.
TEST_F(EpisodeBuild, EveryShippedLevelAndTheTileSetComeBackAsTheirSources) {
  std::string err;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  int levels = 0;
  for (const auto& e : fs::directory_iterator(Data / "Levels")) {
    ASSERT_EQ(BackToText(Content, e.path(), err), 0) << e.path() << err;
    EXPECT_EQ(Read(Content / "levels" / (e.path().stem().string() + ".txt")),
              Read(source() / "levels" / (e.path().stem().string() + ".txt")))
        << e.path();
    ++levels;
  }
  EXPECT_EQ(levels, 5);
  ASSERT_EQ(BackToText(Content, Data / "Tileset" / "meadow.til", err), 0) << err;
  EXPECT_EQ(Read(Content / "tilesets" / "meadow.txt"), Read(source() / "tilesets" / "meadow.txt"));
  const fs::path again = Work / "Data2";
  ASSERT_EQ(Generate(Content, again, err), 0) << err;
  for (const auto& e : fs::recursive_directory_iterator(Data)) {
    if (!e.is_regular_file()) continue;
    EXPECT_EQ(Read(again / fs::relative(e.path(), Data)), Read(e.path())) << e.path();
  }
}

// The level editor can store what no legend has: tiles outside the set or
// the level's legend, item numbers above 4095, targets onto occupied cells
// or outside the level, level links of other kinds, values of no kind.
TEST_F(EpisodeBuild, ALevelWithValuesNoLegendHasComesBackByteForByte) {
  std::string err;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  const fs::path map = Data / "Levels" / "glade.map";
  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(ReadFile(map.string()), false), TLevelRead::Ok);
  struct Cell {
    TLayer* Layer;
    int X, Y;
    int32_t Value;
  };
  const Cell cells[] = {
      {&level.LevelMap, 4, 5, 5},                       // stone: in the set, not in glade's legend
      {&level.LevelMap, 5, 5, 7},                       // a number the set has no tile for
      {&level.BackgroundMap, 6, 5, -5},                 //
      {&level.LevelOverMap, 7, 5, 4},                   // brick
      {&level.InfoLayer, 4, 4, 4000},                   // item numbers past three digits
      {&level.InfoLayer, 5, 4, 0x00FFFFFF},             //
      {&level.InfoLayer, 6, 4, MakeTargetInfo(4, 4)},   // onto an actor: no spot can go there
      {&level.InfoLayer, 7, 4, MakeTargetInfo(4000, 3)},  // outside the level
      {&level.InfoLayer, 8, 4, MakeTargetInfo(9, 9)},   // an empty cell: a new link and spot
      {&level.InfoLayer, 9, 4, MakeLevelLink(7, 5)},    // a level link of no known kind
      {&level.InfoLayer, 10, 4, MakeLevelLink(7, LINK_ENTRANCE)},
      {&level.InfoLayer, 11, 4, 0x7F000001},            // of no kind
      {&level.InfoLayer, 12, 4, -1},                    //
  };
  for (const Cell& c : cells) (*c.Layer)[c.X][c.Y] = c.Value;
  level.Title = "Glade, edited";
  level.ScrollX = 15;
  level.SaveLevel(map.string(), LAYER_ALL);
  const std::string edited = Read(map);

  ASSERT_EQ(BackToText(Content, map, err), 0) << err;
  const std::string text = Read(Content / "levels" / "glade.txt");
  EXPECT_NE(text.find("; the hero"), std::string::npos) << "the legend's remarks stay";
  EXPECT_NE(text.find("= stone"), std::string::npos) << text;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  EXPECT_EQ(Read(map), edited);
  // Once more: text -> map -> text gives the same text.
  ASSERT_EQ(BackToText(Content, map, err), 0) << err;
  EXPECT_EQ(Read(Content / "levels" / "glade.txt"), text);
}

// The level editor leaves out empty layers ("optimize maps"): brought back,
// the level is what the build makes, though not byte for byte.
TEST_F(EpisodeBuild, ALevelSavedWithoutItsEmptyLayersIsTakenOnceBackInItsSource) {
  std::string err;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  const fs::path map = Data / "Levels" / "glade.map";
  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(ReadFile(map.string()), false), TLevelRead::Ok);
  for (auto& column : level.LevelOverMap) std::fill(column.begin(), column.end(), 0);
  level.SaveLevel(map.string(), LAYER_ALL & ~LAYER_FOREGROUND);
  std::ofstream(Content / "levels" / "glade.txt", std::ios::app) << "; edited\n";
  EXPECT_EQ(Generate(Content, Data, err), 1) << "the foreground is gone";
  ASSERT_EQ(BackToText(Content, map, err), 0) << err;
  EXPECT_EQ(Read(Content / "levels" / "glade.txt").find("[foreground]"), std::string::npos);
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  TLevel built;
  ASSERT_EQ(built.ReadLevelFile(ReadFile(map.string()), false), TLevelRead::Ok);
  EXPECT_EQ(built.LevelOverMap, level.LevelOverMap);
  EXPECT_EQ(built.LevelMap, level.LevelMap);
}

// A Data/ from a build that kept no record: what lies where the build writes
// counts as the build's, anything else stays.
TEST_F(EpisodeBuild, ADataFolderWithoutARecordIsTakenOverAndKeepsWhatTheBuildDoesNotMake) {
  std::string err;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  const std::string built = Read(Data / "Levels" / "glade.map");
  fs::remove(Work / "Data.manifest");
  Write(Data / "Levels" / "glade.map", "old");
  Write(Data / "Levels" / "cave.map", "the level editor's");
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  EXPECT_EQ(Read(Data / "Levels" / "glade.map"), built);
  EXPECT_EQ(Read(Data / "Levels" / "cave.map"), "the level editor's");
  EXPECT_NE(Read(Work / "Data.manifest").find(" Levels/glade.map\n"), std::string::npos);
}

TEST_F(EpisodeBuild, ATileSetWithValuesNoSourceHasComesBackByteForByte) {
  std::string err;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  const fs::path til = Data / "Tileset" / "meadow.til";
  TTileSet set;
  ASSERT_EQ(set.ReadTilesetFile(til.string()), TTilesetRead::Ok);
  set.MaxTile = 400;
  set.Tiles.resize(401);
  auto tile = TTile::Create(7);  // a number the source has no tile for
  tile->Collision = 200;
  tile->TileInfo = 99 | 0x80;
  tile->TileGroup = 9;
  tile->ToggleTile = 300;  // no tile of that number
  tile->AnimDelay = 3;
  tile->ImageIndex = {0, 5};
  set.Tiles[7] = tile;
  set.Tiles[1]->Collision = 23;  // rock
  set.Tiles[1]->ToggleTile = 1;  // itself, by number: not the same bytes as -1
  set.EdgeTile = 7;
  set.SaveTileset(til.string());
  const std::string edited = Read(til);

  ASSERT_EQ(BackToText(Content, til, err), 0) << err;
  const std::string text = Read(Content / "tilesets" / "meadow.txt");
  EXPECT_NE(text.find("; floor slopes"), std::string::npos) << "the remarks stay";
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  EXPECT_EQ(Read(til), edited);
}

TEST_F(EpisodeBuild, WhatCannotBeWrittenBackIsRefusedAndTheSourceStays) {
  std::string err;
  ASSERT_EQ(Generate(Content, Data, err), 0) << err;
  const std::string before = Read(Content / "tilesets" / "meadow.txt");
  TTileSet set;
  ASSERT_EQ(set.ReadTilesetFile((Data / "Tileset" / "meadow.til").string()), TTilesetRead::Ok);
  set.Tiles[1]->ImageIndex = {9999};  // no look of the sheet
  set.SaveTileset((Data / "Tileset" / "meadow.til").string());
  EXPECT_EQ(BackToText(Content, Data / "Tileset" / "meadow.til", err), 1);
  EXPECT_NE(err.find("cell 9999 of the sheet is no look"), std::string::npos) << err;
  EXPECT_EQ(Read(Content / "tilesets" / "meadow.txt"), before);
}

}  // namespace
