/*
 * Checks tile sets through their three ways in: the binary tile file, the INI import and tiles set
 * up in code. Most file tests build a record by hand, or write a set to a memory stream, rewind it
 * and read it into a second set. Reading also fills AnimatedTiles, which Animate steps through, so
 * the animation test that skips reading fills that list itself. Image lookups also depend on
 * TileCells, the size of the sheet, which such tests set by hand.
 */
#include "world/level/tile_set.h"

#include <gtest/gtest.h>

#include "tests/support/be_bytes.h"
#include "tests/support/scratch_dir.h"

namespace {
// A tile record as the file holds it (versions 2 and 0/1).
TBeBytes& Record(TBeBytes& b, int32_t id, uint8_t collision, uint8_t delay, uint8_t group, int info,
                 int32_t toggle, std::initializer_list<int32_t> frames) {
  b.Int(id).Byte(collision).Byte(delay).Byte(group);
  // Versions 0 and 1 have no info byte; a negative info leaves it out.
  if (info >= 0) b.Byte(static_cast<uint8_t>(info));
  // The byte holds the number of frames less one, so frames must not be empty.
  b.Int(toggle).Byte(static_cast<uint8_t>(frames.size() - 1));
  for (int32_t f : frames) b.Int(f);
  return b;
}

TTilePtr MakeTile(int32_t id, std::vector<int32_t> frames, uint8_t delay = 0) {
  auto t = TTile::Create(id);
  t->ImageIndex = std::move(frames);
  t->AnimDelay = delay;
  return t;
}
}  // namespace

TEST(TileSetFile, WritesVersionTwoInDiskOrderAndSkipsEmptySlots) {
  TTileSet set;
  set.ImageFile = "cave";
  set.EdgeTile = 7;
  set.MaxTile = 3;
  set.Tiles.resize(4);
  auto t = MakeTile(2, {5, 6});
  t->Collision = 1, t->AnimDelay = 4, t->TileInfo = 0x83, t->TileGroup = 9, t->ToggleTile = 3;
  set.Tiles[2] = t;
  auto out = CreateMemoryStream();
  set.WriteTileset(out);

  TBeBytes want;
  // Edge tile 7, highest number 3, then a count of 1: empty slots are not written, and a record
  // names its own slot by ID.
  want.Byte(2).Str("cave").Int(7).Int(3).Int(1);
  Record(want, 2, 1, 4, 9, 0x83, 3, {5, 6});
  EXPECT_EQ(StreamBytes(out), want.Data);
}

TEST(TileSetFile, RoundTripKeepsTilesAndEmptySlots) {
  TTileSet set;
  set.ImageFile = "sheet";
  set.MaxTile = 5;
  set.Tiles.resize(6);
  set.Tiles[0] = MakeTile(0, {0});
  set.Tiles[4] = MakeTile(4, {1, 2, 3}, 2);
  set.Tiles[4]->TileGroup = 3;
  set.Tiles[4]->TileInfo = 21;
  set.Tiles[5] = MakeTile(5, {9});
  set.Tiles[5]->ToggleTile = 4;
  auto out = CreateMemoryStream();
  set.WriteTileset(out);
  out->Seek(0);

  TTileSet back;
  ASSERT_TRUE(back.ReadTileset(out));
  EXPECT_EQ(back.ImageFile, "sheet");
  EXPECT_EQ(back.MaxTile, 5);
  ASSERT_EQ(back.Tiles.size(), 6u);
  for (int i : {1, 2, 3}) EXPECT_FALSE(back.Tiles[i]) << i;
  EXPECT_EQ(back.Tiles[4]->ImageIndex, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(back.GetTileGroup(4), 3);
  EXPECT_EQ(back.GetTileInfo(4), 21);
  EXPECT_EQ(back.GetToggledTile(5), 4);
  ASSERT_EQ(back.AnimatedTiles.size(), 1u);
  EXPECT_EQ(back.AnimatedTiles[0]->ID, 4);
}

TEST(TileSetFile, ASetWhoseListOutgrowsMaxTileIsSavedSoThatItOpensAgain) {
  struct Case {
    int32_t MaxTile;
    std::size_t Slots;
    int32_t WantMaxTile;
  };
  // The maximum is raised to the last slot, so 2 with six slots becomes 5 and -1 with three
  // becomes 2. One beyond the list is kept, as 9 is, up to 65535, which 70000 is cut to.
  for (const Case& c : {Case{2, 6, 5}, Case{-1, 3, 2}, Case{-7, 1, 0}, Case{70000, 4, 65535}, Case{9, 4, 9}}) {
    SCOPED_TRACE(c.MaxTile);
    TTileSet set;
    set.ImageFile = "sheet";
    set.MaxTile = c.MaxTile;
    set.Tiles.resize(c.Slots);
    for (std::size_t i = 0; i < c.Slots; i += 2) set.Tiles[i] = MakeTile(static_cast<int32_t>(i), {1});
    set.Tiles.back() = MakeTile(static_cast<int32_t>(c.Slots - 1), {7});
    TScratchDir dir(true);
    set.SaveTileset("set.til");
    TTileSet back;
    ASSERT_EQ(back.ReadTilesetFile("set.til"), TTilesetRead::Ok);
    EXPECT_EQ(back.MaxTile, c.WantMaxTile);
    const TTile* last = back.GetTile(static_cast<int32_t>(c.Slots - 1));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->ImageIndex, (std::vector<int32_t>{7}));
  }
}

TEST(TileSetFile, TileWith256FramesUsesFrameByte255) {
  TTileSet set;
  set.MaxTile = 0;
  std::vector<int32_t> frames(256);
  for (int i = 0; i < 256; ++i) frames[i] = i * 3;
  set.Tiles = {MakeTile(0, frames, 1)};
  auto out = CreateMemoryStream();
  set.WriteTileset(out);
  // version, name, edge, max, count, id, 4 bytes, toggle: the frame byte follows.
  const std::size_t frameByte = 1 + 4 + 4 + 4 + 4 + 4 + 4 + 4;
  // 29 bytes come before the frame byte, then 256 frames of four bytes: 1054 in all. 256 frames
  // are the most that one byte can express, as 255.
  ASSERT_EQ(out->Data().size(), frameByte + 1 + 256 * 4);
  EXPECT_EQ(out->Data()[frameByte], 255);
  out->Seek(0);
  TTileSet back;
  ASSERT_TRUE(back.ReadTileset(out));
  EXPECT_EQ(back.Tiles[0]->ImageIndex, frames);
}

TEST(TileSetFile, OlderVersionsHaveNoTileInfo) {
  for (int version : {0, 1}) {
    TBeBytes b;
    b.Byte(static_cast<uint8_t>(version)).Str("old").Int(0).Int(1).Int(2);
    Record(b, 0, 1, 0, 2, -1, -1, {4});
    Record(b, 1, 8, 3, 0, -1, 0, {5, 6, 7});
    TTileSet set;
    ASSERT_TRUE(set.ReadTileset(b.Stream())) << version;
    EXPECT_EQ(set.Tiles[0]->TileInfo, 0);
    EXPECT_EQ(set.GetTileGroup(0), 2);
    EXPECT_EQ(set.GetCollisionInfo(1), 8);
    EXPECT_EQ(set.Tiles[1]->ImageIndex.size(), 3u);
    EXPECT_EQ(set.GetToggledTile(0), 0);
  }
}

TEST(TileSetFile, VersionThreeIsRefused) {
  TBeBytes b;
  b.Byte(3).Str("x").Int(0).Int(0).Int(0);
  TTileSet set;
  EXPECT_FALSE(set.ReadTileset(b.Stream()));
}

// A file that cannot be opened and one that opens but holds an unknown version give different
// results here; LoadTileset ends the program on both.
TEST(TileSetFile, MissingFileAndDamagedFileAreToldApart) {
  TScratchDir dir;
  TTileSet set;
  EXPECT_EQ(set.ReadTilesetFile(dir.File("none.til")), TTilesetRead::CannotOpen);
  TBeBytes b;
  b.Byte(9);
  dir.Write("bad.til", b.Data);
  EXPECT_EQ(set.ReadTilesetFile(dir.File("bad.til")), TTilesetRead::Unreadable);
}

TEST(TileSetFile, LoadTilesetEndsTheProgramOnAnUnknownVersion) {
  TScratchDir dir;
  dir.Write("v3.til", TBeBytes().Byte(3).Data);
  EXPECT_EXIT(TTileSet().LoadTileset(dir.File("v3.til")), testing::ExitedWithCode(1), "");
  EXPECT_EXIT(TTileSet().LoadTileset(dir.File("missing.til")), testing::ExitedWithCode(1), "");
}

TEST(TileSetAnimation, DelayFourTwoFrames) {
  TTileSet set;
  set.MaxTile = 0;
  set.Tiles = {MakeTile(0, {10, 11}, 4)};
  set.AnimatedTiles = {set.Tiles[0]};
  // Frames 10 and 11 must be below the cell count, or GetImageIndex would answer 0.
  set.TileCells = 20;
  std::vector<int> shown;
  for (int call = 1; call <= 9; ++call) {
    set.Animate();
    shown.push_back(set.GetImageIndex(0));
  }
  // The frame changes on calls 4 and 8, when four and eight ticks have passed, so the first frame
  // shows for three calls and the next for four.
  EXPECT_EQ(shown, (std::vector<int>{10, 10, 10, 11, 11, 11, 11, 10, 10}));
}

TEST(TileSetAnimation, TileWithoutDelayIsNotAnimated) {
  TBeBytes b;
  b.Byte(2).Str("s").Int(0).Int(0).Int(1);
  Record(b, 0, 0, 0, 0, 0, -1, {1, 2, 3});
  TTileSet set;
  ASSERT_TRUE(set.ReadTileset(b.Stream()));
  EXPECT_TRUE(set.AnimatedTiles.empty());
  // The set does not list the tile, so it is stepped directly; a delay of 0 keeps it on its first
  // frame even though it has three.
  set.Tiles[0]->Animate(0);
  EXPECT_EQ(set.Tiles[0]->AnimIndex, 0);
}

TEST(TileSetAnimation, TickWrapsAt24Bits) {
  TTileSet set;
  // The highest tick value; one more step goes back to 0.
  set.AnimTick = 0xFFFFFF;
  set.Animate();
  EXPECT_EQ(set.AnimTick, 0);
}

TEST(TileSetQueries, InvalidNumbersGiveZero) {
  TTileSet set;
  set.MaxTile = 2;
  set.Tiles.resize(3);
  auto t = MakeTile(1, {7});
  // In 0x84 the top bit marks the foreground and the rest, 4, is the info value.
  t->Collision = 5, t->TileInfo = 0x84, t->TileGroup = 2;
  set.Tiles[1] = t;
  set.TileCells = 8;
  EXPECT_EQ(set.GetToggledTile(1), 1);  // toggles into itself
  EXPECT_TRUE(set.IsForeground(1));
  EXPECT_EQ(set.GetTileInfo(1), 4);
  EXPECT_EQ(set.GetImageIndex(1), 7);
  // Cells count from 0, so frame 7 needs at least 8 of them.
  set.TileCells = 7;
  EXPECT_EQ(set.GetImageIndex(1), 0);  // frame past the sheet
  // 0 is an empty slot, and 3 is just above MaxTile.
  for (int32_t bad : {-1, 0, 3, 1000}) {
    EXPECT_EQ(set.GetCollisionInfo(bad), 0) << bad;
    EXPECT_EQ(set.GetTileInfo(bad), 0) << bad;
    EXPECT_FALSE(set.IsForeground(bad)) << bad;
    EXPECT_EQ(set.GetTileGroup(bad), 0) << bad;
    EXPECT_EQ(set.GetToggledTile(bad), 0) << bad;
    EXPECT_EQ(set.GetImageIndex(bad), 0) << bad;
  }
}

TEST(TileSetIni, DefaultsWithoutTileSections) {
  TScratchDir dir;
  dir.Write("set.ini", "[TileSet]\r\nMaxTile=2\r\nImageFile=rock\r\n");
  TTileSet set;
  set.ReadTilesetIni(dir.File("set.ini"));
  EXPECT_EQ(set.MaxTile, 2);
  EXPECT_EQ(set.ImageFile, "rock");
  EXPECT_EQ(set.EdgeTile, 0);
  ASSERT_EQ(set.Tiles.size(), 3u);
  // The import makes a tile for every number up to MaxTile, even without a section, where the tile
  // file would leave the slot empty.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(set.Tiles[i]);
    EXPECT_EQ(set.Tiles[i]->ID, i);
    EXPECT_EQ(set.Tiles[i]->Collision, 0);
    EXPECT_EQ(set.Tiles[i]->ToggleTile, -1);
    EXPECT_EQ(set.Tiles[i]->ImageIndex, std::vector<int32_t>{0});
  }
  EXPECT_TRUE(set.AnimatedTiles.empty());
}

TEST(TileSetIni, TileSectionsAndLowBytes) {
  TScratchDir dir;
  dir.Write("set.ini",
            "[tileset]\nmaxtile=1\n[Tile1]\nCollision=257\nAnimDelay=3\nTileInfo=$85\nTileGroup=4\n"
            "ToggleTile=0\nAnimate=2\nImage0=5\nImage2=9\n");
  TTileSet set;
  set.ReadTilesetIni(dir.File("set.ini"));
  // Byte fields keep the low byte, so 257 becomes 1, and $ marks hexadecimal. Animate=2 is the
  // last frame's index, which makes three frames; Image1 is not given and counts as 0.
  const TTile& t = *set.Tiles[1];
  EXPECT_EQ(t.Collision, 1);
  EXPECT_EQ(t.AnimDelay, 3);
  EXPECT_EQ(t.TileInfo, 0x85);
  EXPECT_EQ(t.TileGroup, 4);
  EXPECT_EQ(t.ToggleTile, 0);
  EXPECT_EQ(t.ImageIndex, (std::vector<int32_t>{5, 0, 9}));
  ASSERT_EQ(set.AnimatedTiles.size(), 1u);
  // The list shares the tile object, so stepping it changes the tile that lookups by number see.
  EXPECT_EQ(set.AnimatedTiles[0].get(), set.Tiles[1].get());
}

TEST(TileSetIni, MissingFileGivesNoTiles) {
  TTileSet set;
  set.ReadTilesetIni("no/such/file.ini");
  EXPECT_EQ(set.MaxTile, -1);
  EXPECT_TRUE(set.Tiles.empty());
  EXPECT_EQ(set.ImageFile, "");
}
