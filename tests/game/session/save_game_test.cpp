#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/session/game.h"
#include "game/session/stored_path.h"
#include "platform/filesystem.h"
#include "platform/text.h"
#include "tests/game/session/episode_game.h"
#include "tests/support/be_bytes.h"
#include "tests/support/small_disk.h"
#include "world/level/camera.h"
#include "world/level/info.h"
#include "world/level/level_map.h"
#include "world/objects/object_list.h"
#include "world/objects/player.h"
#include "world/state/game_state.h"

namespace {

// Enough Enter presses for every message box a test meets.
std::string Enters() {
  std::string s;
  for (int i = 0; i < 200; ++i) s += "press 13\nwait 1\n";
  return s;
}

size_t Persisted(TObjectList& list) {
  size_t n = 0;
  list.ForEach([&](const std::shared_ptr<TLevelObject>& o) { n += o->ClassID != 0 ? 1 : 0; });
  return n;
}

bool HasLink(const TLevelMap& map, int32_t level, int32_t kind) {
  for (const auto& column : map.InfoLayer)
    for (int32_t v : column)
      if (v == MakeLevelLink(level, kind)) return true;
  return false;
}

// The campaign with the glade finished and the caverns entered from the
// world map, the hero moved and the score raised.
void PlayIntoTheCaverns(TGame& g) {
  ASSERT_TRUE(g.NewGame(-1, 2));
  g.LeaveWorldMap(0);
  g.ReturnToWorldMap(true);
  g.LeaveWorldMap(1);
  ASSERT_TRUE(g.Player);
  auto& hero = dynamic_cast<TPhysicsObject&>(*g.Player);
  hero.PosX += 24;
  g.Gamestate->AddScore(1234);
}

}  // namespace

TEST(StoredPath, UpperCaseAndRelativeOnlyForALeadingProgramFolder) {
  struct Case {
    const char *path, *dir, *stored;
  } cases[] = {
      {"Data/Levels/Level1.map", "/opt/game", "DATA/LEVELS/LEVEL1.MAP"},
      {"/opt/game/Data/Levels/a.map", "/opt/game", "DATA/LEVELS/A.MAP"},
      {"/home/x/levels/a.map", "/opt/game", "/HOME/X/LEVELS/A.MAP"},
      // The folder's name inside the path is not removed there.
      {"/srv/opt/game/a.map", "/opt/game", "/SRV/OPT/GAME/A.MAP"},
      {"/opt/game/Data/opt/game/b.map", "/opt/game", "DATA/OPT/GAME/B.MAP"},
      // A longer folder name only begins like the program folder.
      {"/opt/game2/a.map", "/opt/game", "/OPT/GAME2/A.MAP"},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredPathForm(c.path, c.dir), c.stored) << c.path;
}

// A level may lie anywhere, but a stored path leads only to a plain ".map"
// file, reached without "." or "..".
TEST(StoredPath, OnlyExistingPlainLevelFilesAreAccepted) {
  TScratchDir dir(true);
  dir.Write("Data/Levels/glade.map", "x");
  dir.Write("Data/Tileset/meadow.til", "x");
  dir.Write("secret.map", "x");
  dir.Write("Mine/Levels/Cave.Map", "x");
  std::filesystem::create_directories(dir.Path / "folder.map");
  ASSERT_EQ(mkfifo(dir.File("pipe.map").c_str(), 0600), 0);
  const std::string root = dir.Path.string();
  const std::string absolute = root + "/Data/Levels/glade.map";
  struct Case {
    std::string stored, accepted;
  } cases[] = {
      {"DATA/LEVELS/GLADE.MAP", "Data/Levels/glade.map"},
      {"DATA\\LEVELS\\GLADE.MAP", "Data/Levels/glade.map"},
      {"SECRET.MAP", "secret.map"},
      {"MINE/LEVELS/CAVE.MAP", "Mine/Levels/Cave.Map"},
      {absolute, absolute},
      {UpperString(root + "/Mine/Levels/Cave.Map"), root + "/Mine/Levels/Cave.Map"},
      // Refused: no such file, not a level file, dots, empty parts, no plain file.
      {"DATA/LEVELS/NONE.MAP", ""},
      {"DATA/TILESET/MEADOW.TIL", ""},
      {"DATA/LEVELS/../../SECRET.MAP", ""},
      {"DATA/LEVELS/./GLADE.MAP", ""},
      {root + "/Data/../secret.map", ""},
      {"DATA//LEVELS/GLADE.MAP", ""},
      {"DATA/LEVELS/", ""},
      {"/DATA/LEVELS/GLADE.MAP", ""},
      {"FOLDER.MAP", ""},
      {"PIPE.MAP", ""},
      {"/ETC/PASSWD", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AcceptedLevelPath(c.stored), c.accepted) << c.stored;
}

// A save inside a level entered from the world map holds the world part;
// loading it plays on exactly there, and leaving the level goes back to the
// world map with the glade's markers still cleared.
TEST(SaveGame, ALevelEnteredFromTheWorldMapLoadsWithItsWorldMap) {
  TEpisodeGame e(Enters());
  TGame& g = *e.Game;
  PlayIntoTheCaverns(g);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  auto& hero = dynamic_cast<TPhysicsObject&>(*g.Player);
  const float x = hero.PosX, y = hero.PosY;
  const int32_t camX = g.Cam->X;
  const size_t objects = Persisted(*g.ActorList), worldObjects = Persisted(*g.WorldActorList);
  const std::string level = g.CurrentLevel;
  ASSERT_EQ(g.SaveGame("In the caverns", 2), 0);
  const std::string saved = e.Dir.Read("Saves/SaveGame2.sav");

  g.FreeGame();
  ASSERT_EQ(g.LoadGame(2), 0);
  ASSERT_TRUE(g.IsInGame());
  EXPECT_EQ(g.Gamestate->MapOn, 1);
  EXPECT_EQ(g.Gamestate->Score, 1234);
  EXPECT_EQ(g.CurrentLevel, StoredPathForm(level, AppDir()));
  auto& loaded = dynamic_cast<TPhysicsObject&>(*g.Player);
  EXPECT_EQ(loaded.PosX, x);
  EXPECT_EQ(loaded.PosY, y);
  EXPECT_EQ(g.Cam->X, camX);
  EXPECT_EQ(g.ActorList->Count(), objects);
  EXPECT_EQ(g.ActorList->At(g.ActorList->Count() - 1), g.Player);
  EXPECT_EQ(g.Gamestate->Player, g.Player);
  ASSERT_TRUE(g.WorldMap);
  EXPECT_EQ(g.WorldActorList->Count(), worldObjects);
  EXPECT_FALSE(HasLink(*g.WorldMap, 0, LINK_ENTRANCE));
  EXPECT_TRUE(HasLink(*g.WorldMap, 1, LINK_ENTRANCE));
  const std::string log = e.Log();
  EXPECT_NE(log.find("SaveGame title is \"In the caverns\""), std::string::npos);
  EXPECT_NE(log.find("Finished loading world map!"), std::string::npos);

  // Saved again, the loaded game writes the same bytes.
  ASSERT_EQ(g.SaveGame("In the caverns", 3), 0);
  EXPECT_TRUE(e.Dir.Read("Saves/SaveGame3.sav") == saved);

  // Out of the caverns at their edge: back on the world map it came from.
  ASSERT_EQ(g.ExitLevel(), 0);
  EXPECT_EQ(g.Gamestate->MapOn, -1);
  EXPECT_EQ(g.Map, g.WorldMap);
  EXPECT_FALSE(HasLink(*g.Map, 0, LINK_ENTRANCE));
  EXPECT_FALSE(HasLink(*g.Map, 1, LINK_ENTRANCE));  // the caverns are done now
  EXPECT_TRUE(HasLink(*g.Map, 2, LINK_ENTRANCE));
}

// On the world map before any level there is no world part: the file ends
// after the objects, and the loaded game holds no world map.
TEST(SaveGame, TheWorldMapBeforeAnyLevelHasNoWorldPart) {
  TEpisodeGame e(Enters());
  TGame& g = *e.Game;
  ASSERT_TRUE(g.NewGame(-1, 2));
  ASSERT_EQ(g.SaveGame("start", 0), 0);
  ASSERT_EQ(g.LoadGame(0), 0);
  EXPECT_TRUE(g.IsInGame());
  EXPECT_FALSE(g.WorldMap);
  EXPECT_EQ(g.Gamestate->MapOn, -1);
  EXPECT_EQ(e.Log().find("Loading world map..."), std::string::npos);
}

// In Christmas mode the snow is neither written nor made by the load.
TEST(SaveGame, ChristmasSnowIsNotSaved) {
  TEpisodeGame e(Enters(), true);
  TGame& g = *e.Game;
  PlayIntoTheCaverns(g);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const size_t objects = Persisted(*g.ActorList);
  ASSERT_EQ(g.SaveGame("snow", 1), 0);
  ASSERT_EQ(g.LoadGame(1), 0);
  EXPECT_EQ(g.ActorList->Count(), objects);
  g.ActorList->ForEach([](const std::shared_ptr<TLevelObject>& o) { EXPECT_NE(o->ClassID, 0); });
}

// Damaged and hostile saves are refused before anything is made: no game
// is held afterwards and the log says why.
TEST(SaveGame, DamagedAndHostileSavesAreRefused) {
  TEpisodeGame e(Enters());
  TGame& g = *e.Game;
  PlayIntoTheCaverns(g);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_EQ(g.SaveGame("good", 0), 0);
  const std::string good = e.Dir.Read("Saves/SaveGame0.sav");
  // What follows the title and the level path.
  const size_t pathAt = 4 + 4;
  const size_t restAt = pathAt + 4 + 4 + (good[pathAt + 3] & 0xFF);
  const std::string rest = good.substr(restAt);
  auto withPath = [&](const std::string& path) { return TBeBytes().Str("good").Str(path).Raw(rest).Data; };
  // A level block of the largest size with a handful of bytes behind it.
  const std::string huge = TBeBytes().Str("t").Str("DATA/LEVELS/GLADE.MAP").Int(4096).Int(4096).Byte(15).Str("").Str("meadow").Str("").Byte(0).Str("").Int(7).Data;

  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"title only", TBeBytes().Str("t").Data},
      {"title longer than the file", TBeBytes().Int(1 << 30).Data},
      {"negative title length", TBeBytes().Int(-1).Data},
      {"cut in the level block", good.substr(0, restAt + 40)},
      {"cut in the objects", good.substr(0, good.size() / 2)},
      {"last byte missing", good.substr(0, good.size() - 1)},
      {"a byte too many", good + "x"},
      {"garbage", std::string(5000, '\xA5')},
      {"level of the largest size in a small file", huge},
      {"path to a file that is no level", withPath("DATA/TILESET/MEADOW.TIL")},
      {"path up out of the folder", withPath("DATA/LEVELS/../../../ETC/PASSWD")},
      {"absolute path", withPath("/ETC/PASSWD")},
      {"level file that does not exist", withPath("DATA/LEVELS/NOWHERE.MAP")},
  };
  for (const Case& c : cases) {
    e.Dir.Write("Saves/SaveGame4.sav", c.bytes);
    EXPECT_EQ(g.LoadGame(4), -1) << c.what;
    EXPECT_FALSE(g.Map) << c.what;
    EXPECT_FALSE(g.Player) << c.what;
    EXPECT_FALSE(g.WorldMap) << c.what;
    EXPECT_FALSE(g.IsInGame()) << c.what;
  }
  EXPECT_NE(e.Log().find("SaveGame refused"), std::string::npos);
  // The good one still loads.
  EXPECT_EQ(g.LoadGame(0), 0);
}

// Object records that cannot be played: a huge count, class number 0, a
// class the factory does not know, and no player among them.
TEST(SaveGame, ObjectRecordsThatCannotBePlayedAreRefused) {
  TEpisodeGame e(Enters());
  TGame& g = *e.Game;
  ASSERT_TRUE(g.NewGame(-1, 2));
  // The world map's save up to its object count.
  ASSERT_EQ(g.SaveGame("w", 0), 0);
  const std::string good = e.Dir.Read("Saves/SaveGame0.sav");
  TBeBytes head;
  head.Str("w").Str("DATA/LEVELS/WORLDMAP.MAP");
  auto level = CreateMemoryStream();
  g.Map->WriteLevel(level, LAYER_ALL);
  g.Cam->WriteState(level);
  g.Gamestate->WriteState(BigEndianStream(level));
  head.Raw(StreamBytes(level));
  ASSERT_EQ(good.compare(0, head.Data.size(), head.Data), 0) << "the save begins with these fields";
  struct Case {
    const char* what;
    std::string objects;
  } cases[] = {
      {"huge count", TBeBytes().Int(0x7FFFFFFF).Int(2).Data},
      {"negative count", TBeBytes().Int(-3).Data},
      {"class number 0", TBeBytes().Int(1).Int(0).Raw(std::string(200, '\0')).Data},
      {"unknown class", TBeBytes().Int(1).Int(777).Raw(std::string(200, '\0')).Data},
      {"no objects, so no player", TBeBytes().Int(0).Data},
      {"no count at all", ""},
  };
  for (const Case& c : cases) {
    e.Dir.Write("Saves/SaveGame5.sav", head.Data + c.objects);
    EXPECT_EQ(g.LoadGame(5), -1) << c.what;
    EXPECT_FALSE(g.IsInGame()) << c.what;
  }
}

// A write that fails half way (the disk full) leaves the slot's earlier
// save as it was, and the player is told.
TEST(SaveGame, AFailedWriteKeepsTheOldSave) {
  TEpisodeGame e(Enters());
  TGame& g = *e.Game;
  ASSERT_TRUE(g.NewGame(-1, 2));
  {
    TSmallDisk disk(e.Dir.Path / "Saves", 256 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why;
    ASSERT_EQ(g.SaveGame("old", 1), 0);
    const std::string old = e.Dir.Read("Saves/SaveGame1.sav");
    g.LeaveWorldMap(0);
    disk.Fill();
    EXPECT_EQ(g.SaveGame("new", 1), -1);
    EXPECT_TRUE(e.Dir.Read("Saves/SaveGame1.sav") == old);
    EXPECT_EQ(TemporariesIn(disk.Path), "");
    EXPECT_NE(e.Log().find("could not be written"), std::string::npos);
  }
  // A slot whose folder is gone cannot be written either.
  std::filesystem::remove_all(e.Dir.Path / "Saves");
  EXPECT_EQ(g.SaveGame("new", 1), -1);
  // Nothing was disturbed: the game goes on.
  EXPECT_TRUE(g.IsInGame());
  EXPECT_EQ(g.Gamestate->MapOn, 0);
}

// Two saves in one slot: the second replaces the first completely.
TEST(SaveGame, ASecondSaveReplacesTheFirst) {
  TEpisodeGame e(Enters());
  TGame& g = *e.Game;
  PlayIntoTheCaverns(g);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_EQ(g.SaveGame("a much longer title than the second", 0), 0);
  g.ExitLevel();  // back on the world map: a shorter save
  ASSERT_EQ(g.SaveGame("b", 0), 0);
  ASSERT_EQ(g.LoadGame(0), 0);
  EXPECT_EQ(g.Gamestate->MapOn, -1);
  EXPECT_NE(e.Log().find("SaveGame title is \"b\""), std::string::npos);
}
