#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/stream.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "world/level/level.h"
#include "world/level/tile_set.h"

namespace fs = std::filesystem;

namespace {

// The run's own tiles, made from the first tiles of the sample's set.
enum : int { kEmpty, kSolid, kFloorSwitch, kPoints, kRedSocket, kBreakable, kDoor, kDeadly, kKinds };

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

void SetTile(TTile& t, uint8_t collision, uint8_t type) {
  t.Collision = collision;
  t.TileInfo = type;
  t.TileGroup = 0;
  t.ToggleTile = -1;
  t.AnimDelay = 0;
}

// The sample episode with its first level replaced by a corridor: the hero
// drops onto a floor switch, walks right over score tiles, a red socket, the
// red gem, a second red socket, to a wall of breakable blocks, then to a door
// before a wall; deadly ground lies left of its start. No switch, socket or
// door has a target.
void CorridorEpisode(const TScratchDir& dir) {
  CopySampleEpisode(dir.Path);

  DropWorldMap(dir.Path);

  TTileSet set;
  ASSERT_EQ(set.ReadTilesetFile(dir.File("Data/Tileset/meadow.til")), TTilesetRead::Ok);
  std::vector<int32_t> tile;  // the tile number of each kind
  for (const TTilePtr& t : set.Tiles)
    if (t && tile.size() < kKinds) tile.push_back(t->ID);
  ASSERT_EQ(tile.size(), static_cast<size_t>(kKinds));
  const uint8_t kinds[kKinds][2] = {{0, TILETYPE_PLAIN},  {1, TILETYPE_PLAIN},     {1, TILETYPE_FLOORSWITCH},
                                    {0, TILETYPE_POINTS}, {0, TILETYPE_KEYSOCKET}, {15, TILETYPE_PLAIN},
                                    {0, TILETYPE_DOOR},   {0, TILETYPE_DEADLY}};
  for (int k = 0; k < kKinds; ++k) SetTile(*set.Tiles[static_cast<size_t>(tile[k])], kinds[k][0], kinds[k][1]);
  set.SaveTileset(dir.File("Data/Tileset/corridor.til"));

  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(ReadFile(dir.File("Data/Levels/glade.map")), false), TLevelRead::Ok);
  level.SetSize(40, 20);
  level.ActorList.clear();
  level.Tileset = "corridor";
  auto main = [&level, &tile](int x, int y, int kind) { level.LevelMap[x][y] = tile[kind]; };
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 20; ++y) main(x, y, kEmpty);
  for (int x = 0; x < 40; ++x) main(x, 16, kSolid);
  for (int y = 2; y < 16; ++y) main(28, y, kSolid);
  main(6, 16, kFloorSwitch);
  level.InfoLayer[6][13] = 2;  // the hero, in the air over the switch
  main(8, 15, kRedSocket);     // reached before the gem: nothing
  main(10, 15, kPoints);
  main(11, 15, kPoints);
  level.InfoLayer[13][15] = 50;  // the red gem
  main(16, 15, kRedSocket);
  main(20, 14, kBreakable);
  main(20, 15, kBreakable);
  main(27, 14, kDoor);
  main(4, 15, kDeadly);
  level.SaveLevel(dir.File("Data/Levels/glade.map"), 15);
}

// The menu that -skipintro opens: NEW GAME at normal skill, and the
// menu's fade-out before play.
const std::string kNewNormalGame = "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 20\n";

// The hero's round: lands on the switch, walks right taking the tiles and the
// gem, which it places in the second socket, shoots the two blocks away,
// walks on to the door and tries it, walks back left into the deadly ground,
// dies, and the level starts again.
TEST(HeroContactsRun, SwitchSocketShotsDoorAndDeathInALevel) {
  TScratchDir dir;
  CorridorEpisode(dir);
  if (HasFailure()) return;
  const std::string script =
      "wait 60\n"
      "down 39\nwait 250\nup 39\n"          // to the breakable wall
      "press 32\nwait 25\npress 32\nwait 25\n"  // two shots
      "down 39\nwait 100\nup 39\n"          // to the door
      "press 38\nwait 90\n"                 // through it, if it led anywhere
      "down 37\nwait 260\nup 37\n"          // back into the deadly ground
      "wait 200\n"                          // the throw, then the level again
      "press 27\nwait 30\n";
  TRunResult r = RunTarnovex(dir.Path, {"-skipintro"}, kNewNormalGame + script);
  EXPECT_EQ(r.ExitCode, 0) << r.Transcript;
  const std::string log = dir.Read("log.txt");
  const std::string level = "Reading file \"Data/Levels/glade.map\" ... OK";
  const std::string floorSwitch = "WARNUNG: Schalter ohne Koordinaten";
  const std::string socket = "WARNUNG: Gem Socket ohne Koordinaten";
  const std::string door = "WARNUNG: Teleporter ohne Koordinaten";
  EXPECT_EQ(Count(log, socket), 1u) << log;  // the gem was taken, then used up
  EXPECT_EQ(Count(log, door), 1u) << log;    // the shots opened the way
  EXPECT_GE(Count(log, level), 2u) << log;   // the death restarted the level
  EXPECT_EQ(Count(log, floorSwitch), 2u) << log;  // one landing in each life
  const size_t first = log.find(level);
  const size_t s1 = log.find(floorSwitch), g = log.find(socket), d = log.find(door);
  const size_t second = log.find(level, d), s2 = log.find(floorSwitch, s1 + 1);
  EXPECT_LT(first, s1);
  EXPECT_LT(s1, g);
  EXPECT_LT(g, d);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(second, s2);
}

}  // namespace
