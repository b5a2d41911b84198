// The real program plays a big level a level author filled with enemies: a
// thousand red wubblets walk on three shelves over the hero's corridor, where
// the hero takes a key gem and places it in a socket.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "platform/stream.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "world/level/level.h"
#include "world/level/tile_set.h"

namespace {

enum : int { kEmpty, kSolid, kRedSocket, kKinds };

constexpr int kWidth = 400;
constexpr int kShelves[] = {5, 9, 13};  // the floor rows of the shelves
constexpr int kWubblets = 1000;

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The sample episode without its world map, its first level replaced by the
// crowded one.
void CrowdEpisode(const TScratchDir& dir) {
  CopySampleEpisode(dir.Path);
  DropWorldMap(dir.Path);

  TTileSet set;
  ASSERT_EQ(set.ReadTilesetFile(dir.File("Data/Tileset/meadow.til")), TTilesetRead::Ok);
  std::vector<int32_t> tile;
  for (const TTilePtr& t : set.Tiles)
    if (t && tile.size() < kKinds) tile.push_back(t->ID);
  ASSERT_EQ(tile.size(), static_cast<size_t>(kKinds));
  const uint8_t kinds[kKinds][2] = {{0, TILETYPE_PLAIN}, {1, TILETYPE_PLAIN}, {0, TILETYPE_KEYSOCKET}};
  for (int k = 0; k < kKinds; ++k) {
    TTile& t = *set.Tiles[static_cast<size_t>(tile[k])];
    t.Collision = kinds[k][0];
    t.TileInfo = kinds[k][1];
    t.TileGroup = 0;
    t.ToggleTile = -1;
    t.AnimDelay = 0;
  }
  set.SaveTileset(dir.File("Data/Tileset/crowd.til"));

  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(ReadFile(dir.File("Data/Levels/glade.map")), false), TLevelRead::Ok);
  level.SetSize(kWidth, 20);
  level.ActorList.clear();
  level.Tileset = "crowd";
  for (int x = 0; x < kWidth; ++x)
    for (int y = 0; y < 20; ++y) {
      const bool wall = x < 2 || x >= kWidth - 2 || y >= 17;
      bool shelf = false;
      for (int s : kShelves) shelf = shelf || y == s;
      level.LevelMap[x][y] = tile[wall || shelf ? kSolid : kEmpty];
    }
  int placed = 0;
  for (int s : kShelves)
    for (int x = 3; x < kWidth - 3 && placed < kWubblets; ++x, ++placed) level.InfoLayer[x][s - 1] = 10;
  level.InfoLayer[6][16] = 2;    // the hero, in the corridor under the shelves
  level.InfoLayer[13][16] = 50;  // the red gem
  level.LevelMap[18][16] = tile[kRedSocket];
  level.SaveLevel(dir.File("Data/Levels/glade.map"), 15);
}

const std::string kNewNormalGame = "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 20\n";

TEST(CrowdRun, TheHeroTakesAGemUnderAThousandEnemies) {
  TScratchDir dir;
  CrowdEpisode(dir);
  if (HasFailure()) return;
  const std::string script = "wait 60\ndown 39\nwait 120\nup 39\nwait 60\nsnap crowd.png\npress 27\nwait 30\n";
  TRunResult r = RunTarnovex(dir.Path, {"-skipintro"}, kNewNormalGame + script);
  EXPECT_EQ(r.ExitCode, 0) << r.Transcript;
  const std::string log = dir.Read("log.txt");
  // The gem was met among the crowd and used up in the socket.
  EXPECT_EQ(Count(log, "WARNUNG: Gem Socket ohne Koordinaten"), 1u) << log;
  EXPECT_EQ(Count(log, "Reading file \"Data/Levels/glade.map\" ... OK"), 1u) << log;  // the hero lived
  auto shot = LoadPixmap(dir.File("crowd.png"));
  ASSERT_NE(shot, nullptr) << r.Transcript;
  // Each of the three shelves is lined with red wubblets across the view:
  // three separate bands of rows in which red stands in most columns.
  const int w = PixmapWidth(shot), h = PixmapHeight(shot);
  auto red = [&](int x, int y) {
    const uint32_t c = shot->ReadPixel(x, y);
    return (c >> 16 & 0xFF) >= 0xA8 && (c >> 8 & 0xFF) <= 0x54 && (c & 0xFF) <= 0x54;
  };
  int bands = 0;
  bool inBand = false;
  for (int y0 = 0; y0 + 16 <= h; y0 += 8) {
    int columns = 0;
    for (int x = 0; x < w; ++x) {
      bool any = false;
      for (int y = y0; y < y0 + 16 && !any; ++y) any = red(x, y);
      columns += any;
    }
    const bool full = columns > w / 2;
    bands += full && !inBand;
    inBand = full;
  }
  EXPECT_EQ(bands, 3);
}

}  // namespace
