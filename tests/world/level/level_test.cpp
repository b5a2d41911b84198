/*
 * Checks the level file format, the map queries, tile toggling and the packing of info cells.
 * Format tests build the bytes by hand with Header and Layer, or write a level to a memory stream,
 * and check the outcome. Layers are indexed by x and then y, in memory and in the file, while
 * actors taken from info cells are listed row by row. The map tests get their tile set from Tiles.
 */
#include "world/level/level_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/be_bytes.h"
#include "tests/support/scratch_dir.h"
#include "world/level/info.h"

namespace {
// A level block header of a file of `version` (mask byte from version 2 on).
TBeBytes Header(int32_t version, int32_t w, int32_t h, uint8_t mask) {
  // The zero byte between background and music holds both scroll values.
  TBeBytes b;
  b.Int(version).Int(w).Int(h);
  if (version >= 2) b.Byte(mask);
  b.Str("T").Str("ts").Str("bg").Byte(0).Str("mus");
  return b;
}

void Layer(TBeBytes& b, std::initializer_list<int32_t> cells) {
  for (int32_t v : cells) b.Int(v);
}

// A tile set with tiles 0..n-1 given by (group, toggle partner) pairs.
std::unique_ptr<TTileSet> Tiles(std::vector<std::pair<uint8_t, int32_t>> tiles) {
  auto set = TTileSet::Create();
  set->MaxTile = static_cast<int32_t>(tiles.size()) - 1;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    auto t = TTile::Create(static_cast<int32_t>(i));
    t->TileGroup = tiles[i].first;
    t->ToggleTile = tiles[i].second;
    // Number and collision value are the same, so a collision result shows which tile was looked
    // up; tile 3 also gets the info value that IsHostile answers to.
    t->Collision = static_cast<uint8_t>(i);
    t->TileInfo = static_cast<uint8_t>(i == 3 ? 3 : 0);
    t->ImageIndex = {0};
    set->Tiles.push_back(t);
  }
  return set;
}
}  // namespace

TEST(LevelFile, SmallLevelIsWrittenColumnByColumn) {
  TLevel level;
  level.SetSize(3, 2);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) level.LevelMap[x][y] = 10 * x + y;
  level.Title = "T";
  level.Tileset = "ts";
  level.Background = "bg";
  level.Music = "mus";
  // The two scroll values share one byte, ScrollY in the high four bits and ScrollX in the low
  // four, so 1 and 2 become 0x12.
  level.ScrollX = 2;
  level.ScrollY = 1;
  level.ZoltX = 40;
  level.ZoltY = -3;
  level.ActorList.push_back(TActor2{1, 0, 7});
  auto out = CreateMemoryStream();
  level.WriteLevelFile(out, LAYER_MAIN);

  TBeBytes want;
  want.Int(4).Int(3).Int(2).Byte(LAYER_MAIN).Str("T").Str("ts").Str("bg").Byte(0x12).Str("mus");
  Layer(want, {0, 1, 10, 11, 20, 21});
  // ZoltX, ZoltY and the actor count, then the actor with its ID first: TActor2{1, 0, 7} is
  // written as 7, 1, 0.
  want.Int(40).Int(-3).Int(1).Int(7).Int(1).Int(0);
  EXPECT_EQ(StreamBytes(out), want.Data);
}

TEST(LevelFile, RoundTripWithMaskThatOmitsLayers) {
  TLevel level;
  level.SetSize(2, 3);
  level.BackgroundMap[1][2] = 5;
  level.LevelMap[0][1] = 6;
  level.LevelOverMap[1][0] = 7;
  level.InfoLayer[0][0] = MakeTargetInfo(1, 2);
  level.ScrollX = 15;
  level.ScrollY = 2;
  auto out = CreateMemoryStream();
  level.WriteLevelFile(out, LAYER_MAIN | LAYER_INFO);
  out->Seek(0);

  TLevel back;
  ASSERT_EQ(back.ReadLevelFile(out, false), TLevelRead::Ok);
  EXPECT_EQ(back.StructVersion, 4);
  EXPECT_EQ(back.MapWidth, 2);
  EXPECT_EQ(back.MapHeight, 3);
  EXPECT_EQ(back.LevelMap, level.LevelMap);
  EXPECT_EQ(back.InfoLayer, level.InfoLayer);
  // Layers left out of the mask are not in the file, yet they come back at full size and filled
  // with 0, so the values 5 and 7 set above are gone.
  const TLayer zeros(2, std::vector<int32_t>(3, 0));
  EXPECT_EQ(back.BackgroundMap, zeros);
  EXPECT_EQ(back.LevelOverMap, zeros);
  EXPECT_EQ(back.ScrollX, 15);
  EXPECT_EQ(back.ScrollY, 2);
  EXPECT_EQ(back.Tileset, "");
}

TEST(LevelFile, VersionOneHasNoMaskAndThreeLayers) {
  TBeBytes b = Header(1, 1, 2, 0);
  Layer(b, {1, 2});  // background
  Layer(b, {3, 4});  // main
  Layer(b, {5, 6});  // foreground
  b.Int(0).Int(0).Int(0);
  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(b.Stream(), false), TLevelRead::Ok);
  EXPECT_EQ(level.BackgroundMap[0], (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(level.LevelMap[0], (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(level.LevelOverMap[0], (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(level.InfoLayer[0], (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(level.Title, "T");
  EXPECT_EQ(level.Music, "mus");
}

TEST(LevelFile, InfoBeforeVersionThreeReadsAsTargetCells) {
  for (int version : {2, 3}) {
    TBeBytes b = Header(version, 1, 3, LAYER_INFO);
    // Version 2 cells hold bare target coordinates, so reading adds the 0x01000000 tag: 5 becomes
    // 0x01000005. An empty cell must stay 0, or it would turn into a target at (0,0). Version 3
    // cells pass unchanged.
    Layer(b, {5, 0, 0x00ABCDEF});
    b.Int(0).Int(0).Int(0);
    TLevel level;
    ASSERT_EQ(level.ReadLevelFile(b.Stream(), false), TLevelRead::Ok);
    if (version == 2)
      EXPECT_EQ(level.InfoLayer[0], (std::vector<int32_t>{0x01000005, 0, 0x01ABCDEF}));
    else
      EXPECT_EQ(level.InfoLayer[0], (std::vector<int32_t>{5, 0, 0x00ABCDEF}));
  }
}

TEST(LevelFile, ActorRecordsGoIntoTheInfoLayer) {
  TBeBytes b = Header(4, 3, 2, 0);
  // Mask 0 means no layer data follows, so the position and a count of 4 come directly; each
  // record is ID, x, y.
  b.Int(0).Int(0).Int(4);
  b.Int(9).Int(5).Int(-1);  // outside: dropped
  b.Int(3).Int(1).Int(1);
  b.Int(4).Int(1).Int(1);  // same cell: the later wins
  b.Int(6).Int(2).Int(0);
  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(b.Stream(), false), TLevelRead::Ok);
  EXPECT_EQ(level.InfoLayer[1][1], 4);
  EXPECT_EQ(level.InfoLayer[2][0], 6);
  EXPECT_TRUE(level.ActorList.empty());
}

TEST(LevelFile, ConvertTakesActorsInRowOrderAndKeepsMarkers) {
  TBeBytes b = Header(4, 2, 2, LAYER_INFO);
  // A link has a nonzero top byte and is no actor, so converting leaves it in place while the
  // cells of the actors are cleared.
  const int32_t link = MakeLevelLink(3, LINK_ENTRANCE);
  Layer(b, {7, 8, link, 9});  // column 0: (0,0)=7 (0,1)=8; column 1: (1,0)=link (1,1)=9
  b.Int(0).Int(0).Int(0);
  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(b.Stream(), true), TLevelRead::Ok);
  ASSERT_EQ(level.ActorList.size(), 3u);
  EXPECT_EQ(level.ActorList[0].ID, 7);
  EXPECT_EQ(level.ActorList[1].ID, 8);
  EXPECT_EQ(level.ActorList[1].PosX, 0);
  EXPECT_EQ(level.ActorList[1].PosY, 1);
  EXPECT_EQ(level.ActorList[2].ID, 9);
  EXPECT_EQ(level.InfoLayer[1][0], link);
  EXPECT_EQ(level.InfoLayer[0][0], 0);
  EXPECT_EQ(level.InfoLayer[1][1], 0);
}

// The actors are made in this order, so a level plays the same however it is read.
TEST(LevelFile, ConvertOrdersActorsByRowThenColumn) {
  TBeBytes b = Header(4, 3, 2, LAYER_INFO);
  Layer(b, {7, 8, 9, 10, 11, 12});  // columns of two: (0,0)=7 (0,1)=8 (1,0)=9 ...
  b.Int(0).Int(0).Int(0);
  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(b.Stream(), true), TLevelRead::Ok);
  std::vector<int32_t> ids;
  for (const TActor2& a : level.ActorList) ids.push_back(a.ID);
  EXPECT_EQ(ids, (std::vector<int32_t>{7, 9, 11, 8, 10, 12}));
}

TEST(LevelMapQueries, OutsideTheLevelGiveZero) {
  TLevelMap map;
  map.SetSize(3, 2);
  map.FTileSet = Tiles({{0, -1}, {0, -1}, {0, -1}, {0, -1}});
  map.LevelMap[0][0] = 1;
  map.LevelMap[2][1] = 3;
  map.InfoLayer[2][1] = 77;
  EXPECT_EQ(map.GetCollisionID(0, 0), 1);
  EXPECT_EQ(map.GetCollisionID(2, 1), 3);
  EXPECT_TRUE(map.IsHostile(2, 1));
  EXPECT_EQ(map.GetInfo(2, 1), 77);
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
    EXPECT_EQ(map.GetCollisionID(x, y), 0);
    EXPECT_EQ(map.GetTileGroup(x, y), 0);
    EXPECT_EQ(map.GetInfo(x, y), 0);
    EXPECT_EQ(map.GetTileType(x, y), 0);
    EXPECT_FALSE(map.IsHostile(x, y));
    map.ToggleTile(x, y);
  }
}

TEST(LevelMapToggle, BlockRules) {
  // Tiles: 0 empty; 1 <-> 2 in group 3; 4 group 0 toggles to 5; 6 group 3 toggles to 7 (group 0).
  auto make = [](std::vector<std::vector<int32_t>> cols) {
    auto map = TLevelMap::Create();
    map->SetSize(static_cast<int32_t>(cols.size()), static_cast<int32_t>(cols[0].size()));
    map->LevelMap = cols;
    map->FTileSet = Tiles({{0, -1}, {3, 2}, {3, 1}, {0, -1}, {0, 5}, {0, -1}, {3, 7}, {0, -1}});
    return map;
  };
  struct Case {
    const char* name;
    std::vector<std::vector<int32_t>> before;
    int x, y;
    std::vector<std::vector<int32_t>> after;
  };
  // A block grows down from the given cell, then column by column to the right; cells above or to
  // the left stay, so the bottom-right start changes one cell. Each column ends at the first tile
  // of another group: in {1,4,1} only the top 1 turns, while {1,1,1} beside it turns whole. Tile 6
  // turns into 7 of group 0, and the next column is then left alone. Number 9 is past the last
  // tile, 7.
  const Case cases[] = {
      {"group 0 toggles the cell only", {{4, 4}, {4, 4}}, 0, 0, {{5, 4}, {4, 4}}},
      {"2x2 block from its top-left", {{1, 1, 0}, {1, 1, 0}, {0, 0, 0}}, 0, 0, {{2, 2, 0}, {2, 2, 0}, {0, 0, 0}}},
      {"2x2 block from its bottom-right", {{1, 1}, {1, 1}}, 1, 1, {{1, 1}, {1, 2}}},
      {"column stops at another group", {{1, 4, 1}, {1, 1, 1}}, 0, 0, {{2, 4, 1}, {2, 2, 2}}},
      {"partner of another group ends the block after one column", {{6, 6}, {6, 6}}, 0, 0, {{7, 7}, {6, 6}}},
      {"tile without a record turns into 0", {{9}}, 0, 0, {{0}}},
  };
  for (const Case& c : cases) {
    auto map = make(c.before);
    map->ToggleTile(c.x, c.y);
    EXPECT_EQ(map->LevelMap, c.after) << c.name;
  }
}

TEST(InfoValues, Encoding) {
  // The top byte is the kind, then come 12 bits of y and 12 bits of x: 5 and 3 give 0x01000000 +
  // 0x3000 + 5.
  EXPECT_EQ(MakeTargetInfo(5, 3), 0x01003005);
  EXPECT_EQ(TargetX(0x01ABC123), 0x123);
  EXPECT_EQ(TargetY(0x01ABC123), 0xABC);
  // Level 12 is 0xC and sits where a target has its y, with the link kind in the low 12 bits.
  const int32_t link = MakeLevelLink(12, LINK_FLAG);
  EXPECT_EQ(link, 0x0200C00F);
  EXPECT_TRUE(IsLevelLink(link));
  EXPECT_EQ(LinkLevel(link), 12);
  EXPECT_EQ(LinkKind(link), LINK_FLAG);
  EXPECT_TRUE(IsLinkOfLevel(MakeLevelLink(12, 0x123), 12));
  EXPECT_FALSE(IsLinkOfLevel(MakeLevelLink(13, LINK_FLAG), 12));
  // Actor values are 1 to 0xFFFFFF: an empty cell is 0, and a nonzero top byte marks something
  // else.
  EXPECT_TRUE(IsActorInfo(0x00FFFFFF));
  EXPECT_FALSE(IsActorInfo(0));
  EXPECT_FALSE(IsActorInfo(0x03000001));
}
