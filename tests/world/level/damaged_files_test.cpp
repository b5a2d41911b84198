// Damaged tile-set, level and save-game data: each is refused like a file of
// an unknown version, or read as far as it goes, without reading out of bounds.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/be_bytes.h"
#include "tests/support/memory_bound.h"
#include "world/level/level.h"
#include "world/level/tile_set.h"

namespace {
enum TExpect { REFUSED, READ };

// Starts a tile set of version 2. The count is written as given and need not match the records
// that follow, which lets a test claim more than it supplies.
TBeBytes TilesetHead(const std::string& image, int32_t maxTile, int32_t count) {
  TBeBytes b;
  b.Byte(2).Str(image).Int(0).Int(maxTile).Int(count);
  return b;
}

// Appends one 17-byte record with a single frame. It returns the caller's own buffer, so calls can
// be chained, but the buffer has to outlive the result.
TBeBytes& TileRecord(TBeBytes& b, int32_t id, int32_t frame) {
  return b.Int(id).Byte(0).Byte(0).Byte(0).Byte(0).Int(-1).Byte(0).Int(frame);
}

// Writes a version 4 header up to the music name. With the default mask of 0 no layer bytes are
// expected after it, so a test can go straight on to what follows the layers.
TBeBytes LevelHead(int32_t w, int32_t h, const std::string& tileset = "ts", const std::string& bg = "bg",
                   const std::string& music = "m", uint8_t mask = 0) {
  TBeBytes b;
  b.Int(4).Int(w).Int(h).Byte(mask).Str("title").Str(tileset).Str(bg).Byte(0).Str(music);
  return b;
}

// One row of a table. Bytes is a function, so the data is built only when its row is run.
struct TDamage {
  const char* Name;
  std::function<std::string()> Bytes;
  TExpect Expect;
};

bool ReadsTileset(const std::string& bytes) {
  TTileSet set;
  TBeBytes b;
  b.Raw(bytes);
  return set.ReadTileset(b.Stream());
}

// Any result other than Ok counts as refused, and the reason is not told apart. Each call starts
// with a fresh level, so no row can affect the next.
bool ReadsLevel(const std::string& bytes) {
  TLevel level;
  TBeBytes b;
  b.Raw(bytes);
  return level.ReadLevelFile(b.Stream(), true) == TLevelRead::Ok;
}
}  // namespace

TEST(DamagedFiles, TileSetsAreRefusedCleanly) {
  // Several rows come in pairs around a limit: MaxTile 65535 is read and 65536 refused. A name is
  // refused when a whole part of its path is \"..\", with either slash, while \"sub/..b\" only
  // begins with two dots and is read. A record count that is too large is no reason to refuse,
  // because reading ends with the file.
  const TDamage cases[] = {
      {"unknown version", [] { return TBeBytes().Byte(3).Data; }, REFUSED},
      {"record ID above MaxTile", [] { auto b = TilesetHead("s", 1, 1); return TileRecord(b, 2, 0).Data; }, REFUSED},
      {"negative record ID", [] { auto b = TilesetHead("s", 1, 1); return TileRecord(b, -1, 0).Data; }, REFUSED},
      {"MaxTile below -1", [] { return TilesetHead("s", -2, 0).Data; }, REFUSED},
      {"MaxTile above 65535", [] { return TilesetHead("s", 65536, 0).Data; }, REFUSED},
      {"MaxTile 65535", [] { return TilesetHead("s", 65535, 0).Data; }, READ},
      {"negative name length", [] { return TBeBytes().Byte(2).Int(-1).Data; }, REFUSED},
      {"name longer than the file", [] { return TBeBytes().Byte(2).Int(100).Raw("abc").Data; }, REFUSED},
      {"absolute sheet name", [] { return TilesetHead("/etc/passwd", 0, 0).Data; }, REFUSED},
      {"sheet name with ..", [] { return TilesetHead("a/../../b", 0, 0).Data; }, REFUSED},
      {"sheet name with ..\\", [] { return TilesetHead("..\\b", 0, 0).Data; }, REFUSED},
      {"sheet name in a sub-folder", [] { return TilesetHead("sub/..b", 0, 0).Data; }, READ},
      {"huge record count", [] { auto b = TilesetHead("s", 3, 0x7FFFFFFF); return TileRecord(b, 3, 1).Data; }, READ},
  };
  for (const TDamage& c : cases) EXPECT_EQ(ReadsTileset(c.Bytes()), c.Expect == READ) << c.Name;
}

TEST(DamagedFiles, TileSetCountStopsAtTheEndOfTheFile) {
  TBeBytes b = TilesetHead("s", 3, 1000);
  TileRecord(b, 3, 1);
  TileRecord(b, 1, 2);
  b.Int(2);  // a record cut short after its ID
  TTileSet set;
  ASSERT_TRUE(set.ReadTileset(b.Stream()));
  // Of the 1000 records claimed, two are whole. They are kept although the file ends in the middle
  // of the third, and tile 2, of which only the ID was there, must not be made.
  EXPECT_TRUE(set.Tiles[1] && set.Tiles[3]);
  EXPECT_FALSE(set.Tiles[2]);
  EXPECT_FALSE(set.Tiles[0]);
}

TEST(DamagedFiles, NegativeFramesDrawAsFrameZero) {
  TBeBytes b = TilesetHead("s", 0, 1);
  TileRecord(b, 0, -5);
  TTileSet set;
  ASSERT_TRUE(set.ReadTileset(b.Stream()));
  set.TileCells = 10;
  // The frame of -5 is accepted on reading and only brought to 0 when the image is asked for.
  EXPECT_EQ(set.GetImageIndex(0), 0);
}

TEST(DamagedFiles, LevelsAreRefusedCleanly) {
  // Layer bytes are counted from the header: mask 10 has two bits set, so a 2 x 3 level needs 2 *
  // 6 * 4 = 48 bytes, and 47 are refused. Version 1 has no mask and needs three layers, so 2 x 1
  // cells take 3 * 2 * 4 = 24 bytes and 16 are a layer short. With a mask of 0 even 4096 x 4096
  // needs none and is read.
  const TDamage cases[] = {
      {"version 0", [] { return TBeBytes().Int(0).Data; }, REFUSED},
      {"version 5", [] { return TBeBytes().Int(5).Data; }, REFUSED},
      {"width 0", [] { return LevelHead(0, 5).Data; }, REFUSED},
      {"negative height", [] { return LevelHead(5, -3).Data; }, REFUSED},
      {"width 4097", [] { return LevelHead(4097, 1).Data; }, REFUSED},
      {"height above 4096", [] { return LevelHead(1, 0x40000000).Data; }, REFUSED},
      {"1 x 4096", [] { return LevelHead(1, 4096).Data; }, READ},
      {"negative title length", [] { return TBeBytes().Int(4).Int(2).Int(2).Byte(0).Int(-7).Data; }, REFUSED},
      {"music longer than the file",
       [] { return TBeBytes().Int(4).Int(2).Int(2).Byte(0).Str("").Str("").Str("").Byte(0).Int(50).Data; },
       REFUSED},
      {"absolute tile set", [] { return LevelHead(2, 2, "/tmp/x").Data; }, REFUSED},
      {"tile set with ..", [] { return LevelHead(2, 2, "../../x").Data; }, REFUSED},
      {"background with ..", [] { return LevelHead(2, 2, "ts", "a/..").Data; }, REFUSED},
      {"music on a drive", [] { return LevelHead(2, 2, "ts", "bg", "C:music").Data; }, REFUSED},
      {"huge actor count", [] { return LevelHead(2, 2).Int(0).Int(0).Int(0x7FFFFFFF).Int(5).Int(1).Int(1).Data; },
       READ},
      // The layers of the mask must be there; what follows them may be cut.
      {"no layer bytes", [] { return TBeBytes().Int(4).Int(3).Int(3).Byte(15).Str("").Str("").Str("").Byte(0).Str("").Data; },
       REFUSED},
      {"largest size in 30 bytes",
       [] { return TBeBytes().Int(4).Int(4096).Int(4096).Byte(15).Str("").Str("").Str("").Byte(0).Str("").Data; },
       REFUSED},
      {"last layer a byte short", [] { return TBeBytes().Raw(LevelHead(2, 3, "ts", "bg", "m", 10).Data).Raw(std::string(47, '\0')).Data; },
       REFUSED},
      {"two layers of the mask, nothing after them",
       [] { return TBeBytes().Raw(LevelHead(2, 3, "ts", "bg", "m", 10).Data).Raw(std::string(48, '\0')).Data; }, READ},
      {"largest size with no layers in its mask",
       [] { return TBeBytes().Int(4).Int(4096).Int(4096).Byte(0).Str("").Str("").Str("").Byte(0).Str("").Data; },
       READ},
      {"version 1: three layers without a mask byte",
       [] { return TBeBytes().Int(1).Int(2).Int(1).Str("").Str("").Str("").Byte(0).Str("").Raw(std::string(24, '\1')).Data; },
       READ},
      {"version 1 a layer short",
       [] { return TBeBytes().Int(1).Int(2).Int(1).Str("").Str("").Str("").Byte(0).Str("").Raw(std::string(16, '\1')).Data; },
       REFUSED},
  };
  for (const TDamage& c : cases) EXPECT_EQ(ReadsLevel(c.Bytes()), c.Expect == READ) << c.Name;
}

// The largest size claimed by a header with nothing behind it would take
// 256 MB of layers (and more while they are made); refused, it takes none.
TEST(DamagedFiles, ALevelHeaderClaimingMoreThanItsFileIsRefusedBeforeAnythingIsMade) {
  const std::string head = TBeBytes().Int(4).Int(4096).Int(4096).Byte(15).Str("").Str("").Str("").Byte(0).Str("").Data;
  ASSERT_EQ(head.size(), 30u);
  // The limit is 32 MB, while a single layer of 4096 * 4096 * 4 bytes takes 64 MB, so making even
  // one before the size check would go over it. If the header is accepted after all, _Exit ends
  // the process at once with status 4, without running destructors.
  EXPECT_TRUE(RunsWithinMemory(std::size_t{32} << 20, [&] {
    if (ReadsLevel(head)) std::_Exit(4);
  }));
}

TEST(DamagedFiles, ActorCountStopsAtTheEndOfTheFile) {
  TBeBytes b = LevelHead(3, 3);
  // A record is three integers here: 5, 1, 1 is whole, while 6, 2 lacks its last one and must not
  // show up as an actor.
  b.Int(0).Int(0).Int(0x7FFFFFFF).Int(5).Int(1).Int(1).Int(6).Int(2);  // the second record is cut short
  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(b.Stream(), true), TLevelRead::Ok);
  ASSERT_EQ(level.ActorList.size(), 1u);
  EXPECT_EQ(level.ActorList[0].ID, 5);
}

TEST(DamagedFiles, SaveGameLevelBlockLeavesAnEmptyLevel) {
  TBeBytes b;
  b.Int(2).Int(2).Byte(15).Str("t").Str("../../etc").Str("").Byte(0).Str("");
  TLevel level;
  // The level starts with a size and cells of its own, so the checks below show that a refused
  // block clears them. The block carries no version number; it is taken from StructVersion, which
  // has to be set before ReadLevel.
  level.SetSize(4, 4);
  level.StructVersion = 4;
  EXPECT_EQ(level.ReadLevel(b.Stream()), -1);
  EXPECT_EQ(level.MapWidth, 0);
  EXPECT_EQ(level.MapHeight, 0);
  EXPECT_TRUE(level.LevelMap.empty());
  EXPECT_EQ(level.Tileset, "");
}
