/*
 * Checks the steps around playing a level: turning a map's info records into objects, coming back
 * to the world map, naming levels by number, the Christmas check and the final teardown. Tests
 * that need a map build a small one in memory, make it current through a TSessionRig and then read
 * the game's state directly. EnterLevel3 prepares what the return and teardown tests share: a
 * parked world map with level 3 in play.
 */
#include <gtest/gtest.h>

#include "engine/startup/config.h"
#include "engine/text/language.h"
#include "game/session/game.h"
#include "game/session/level_files.h"
#include "platform/testing.h"
#include "tests/game/session/session_rig.h"
#include "tests/support/consts_from.h"
#include "world/level/camera.h"
#include "world/level/info.h"
#include "world/level/level_map.h"
#include "world/objects/object_list.h"
#include "world/state/game_state.h"

namespace {

std::vector<int> ClassesOf(const TObjectList& list) {
  std::vector<int> ids;
  for (size_t i = 0; i < list.Count(); ++i) ids.push_back(list.At(i)->ClassID);
  return ids;
}

}  // namespace

TEST(ConvertLevelActors, SkillAmmunitionPlayersAndSkippedRecords) {
  struct Case {
    const char* what;
    uint8_t skill;
    int ammo;  // below 0: the default
    std::vector<int> classes;
  };
  // Row 1: a hard-only item (40), ammunition for the short (41), ammunition
  // always (42), a player, an item that makes nothing (43); row 2: a second
  // player, an actor (44).
  const Case cases[] = {
      {"normal, full ammunition", 2, -1, {30, 3, 2}},
      {"hard, full ammunition", 4, -1, {34, 30, 3, 2}},
      {"normal, short of ammunition", 2, 4, {30, 30, 3, 2}},
  };
  for (const Case& c : cases) {
    TSessionRig rig;
    // The last value works as a skill mask: item 40 has 4, so skill 4 makes it and skill 2 does
    // not. The 1 before it holds back item 41, of class 30, unless ammunition is short, yet item
    // 44, of class 3, carries it too and is made in every case.
    rig.Items({{40, 34, 0, 4}, {41, 30, 1, 7}, {42, 30, 0, 7}, {43, 99, 0, 7}, {44, 3, 1, 7}});
    rig.Game->Gamestate->Init(c.skill);
    if (c.ammo >= 0) rig.Game->Gamestate->Ammo = static_cast<uint8_t>(c.ammo);
    TTinyLevel level = FloorLevel(20, 5);
    level->InfoLayer[3][1] = 40;
    level->InfoLayer[4][1] = 41;
    level->InfoLayer[5][1] = 42;
    level->InfoLayer[6][1] = 2;
    level->InfoLayer[7][1] = 43;
    level->InfoLayer[8][2] = 2;
    level->InfoLayer[9][2] = 44;
    rig.Play(std::move(level));

    EXPECT_EQ(ClassesOf(*rig.Game->ActorList), c.classes) << c.what;
    // The later player of the row order plays, at the bottom centre of its cell.
    EXPECT_EQ(rig.Game->Player, rig.Game->ActorList->At(rig.Game->ActorList->Count() - 1)) << c.what;
    // Column 8 of row 2 with 16-pixel cells: 136 is the middle of 128 to 143, and 47 is the last
    // pixel line before row 3 begins at 48.
    EXPECT_EQ(rig.Hero().X, 8 * 16 + 8) << c.what;
    EXPECT_EQ(rig.Hero().Y, 3 * 16 - 1) << c.what;
    EXPECT_FLOAT_EQ(rig.Hero().PosY, 47.0f) << c.what;
  }
}

TEST(ConvertLevelActors, RecordsWithAHighByteAreSkipped) {
  TSessionRig rig;
  TTinyLevel level = FloorLevel(10, 4);
  level->InfoLayer[4][1] = 2;
  rig.Play(std::move(level));
  rig.Game->FreeLevel();
  auto map = std::shared_ptr<TLevelMap>(FloorLevel(10, 4).Map.release());
  // Each record is column, row and value. The first value has the hero's 2 in its low byte but
  // also a high byte, and the second is a level link; only the plain 2 in column 5 may make an
  // object.
  map->ActorList = {{2, 1, 0x01000002}, {3, 1, MakeLevelLink(1, 2)}, {5, 1, 2}};
  rig.Game->Map = map;
  rig.Game->ActorList = std::make_shared<TObjectList>();
  rig.Game->ConvertLevelActors();
  ASSERT_EQ(rig.Game->ActorList->Count(), 1u);
  EXPECT_EQ(rig.Game->Player->X, 5 * 16 + 8);
}

namespace {

// A world map with the marks of level 3 (entrance, toggled tile, flag spot)
// and level 4's entrance; tile 7 toggles into 8.
TTinyLevel WorldMapWithMarks(bool flagSpot) {
  TTinyLevel world = FloorLevel(12, 6);
  world->FTileSet->Tiles[7]->ToggleTile = 8;
  world->InfoLayer[6][4] = 1;  // the world-map player
  world->InfoLayer[2][4] = MakeLevelLink(3, LINK_ENTRANCE);
  world->InfoLayer[5][3] = MakeLevelLink(3, LINK_TOGGLE);
  world->LevelMap[5][3] = 7;
  if (flagSpot) world->InfoLayer[8][2] = MakeLevelLink(3, LINK_FLAG);
  // This is the control: returning from level 3 must leave another level's mark alone.
  world->InfoLayer[9][4] = MakeLevelLink(4, LINK_ENTRANCE);
  return world;
}

// Plays the world map, then parks it as LeaveWorldMap does and plays level 3.
void EnterLevel3(TSessionRig& rig, bool flagSpot) {
  rig.Play(WorldMapWithMarks(flagSpot), -1);
  TGame& g = *rig.Game;
  // The world map's pointers are copied before the current ones are cleared, so the parked map
  // stays alive and level 3 starts with no world-map object in Map, Cam, Player or ActorList.
  g.WorldMap = g.Map, g.WorldCam = g.Cam, g.WorldPlayer = g.Player, g.WorldActorList = g.ActorList;
  g.WorldmapTitle = "Valley";
  g.Map = nullptr, g.Cam = nullptr, g.Player = nullptr, g.ActorList = nullptr;
  TTinyLevel level = FloorLevel(20, 5);
  level->InfoLayer[4][3] = 2;
  rig.Play(std::move(level), 3);
  // A non-zero value, so that the reset to 0 on the way back shows.
  g.Gamestate->Keys = 5;
}

}  // namespace

TEST(ReturnToWorldMap, CompletedWithAFlagSpotClearsTheLevelsMarks) {
  TSessionRig rig;
  EnterLevel3(rig, true);
  TGame& g = *rig.Game;
  const size_t objects = g.WorldActorList->Count();
  g.ReturnToWorldMap(true);
  EXPECT_EQ(g.Map, g.WorldMap);
  // The flag flies to its spot and is the last object of the map.
  ASSERT_EQ(g.ActorList->Count(), objects + 1);
  auto flag = g.ActorList->At(objects);
  EXPECT_EQ(flag->ClassID, 502);
  // The flag spot is cell (8, 2), whose corner is at 128, 32; the flag stands 18 pixels right of
  // it and 1 below, at 146, 33.
  EXPECT_EQ(flag->X, 8 * 16 + 18);
  EXPECT_EQ(flag->Y, 2 * 16 + 1);
  EXPECT_EQ(g.Player, g.WorldPlayer);
  EXPECT_EQ(g.Gamestate->Player, g.WorldPlayer);
  EXPECT_EQ(g.Player->ClassID, 1);
  EXPECT_EQ(g.Title, "Valley");
  EXPECT_EQ(g.Gamestate->MapOn, -1);
  EXPECT_EQ(g.Gamestate->Keys, 0);
  EXPECT_EQ(g.Map->InfoLayer[2][4], 0);
  EXPECT_EQ(g.Map->InfoLayer[5][3], 0);
  EXPECT_EQ(g.Map->InfoLayer[8][2], 0);
  EXPECT_EQ(g.Map->LevelMap[5][3], 8);
  EXPECT_EQ(g.Map->InfoLayer[9][4], MakeLevelLink(4, LINK_ENTRANCE));
}

TEST(ReturnToWorldMap, WithoutAFlagSpotOrWithoutCompletionTheMarksStay) {
  struct Case {
    bool flagSpot, completed;
  };
  // Each case lacks one of the two conditions, and either lack alone keeps the marks, the tile and
  // the object count as they were. The return itself still happens: the world map is current again
  // and the keys are gone.
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    TSessionRig rig;
    EnterLevel3(rig, c.flagSpot);
    TGame& g = *rig.Game;
    const size_t objects = g.WorldActorList->Count();
    g.ReturnToWorldMap(c.completed);
    EXPECT_EQ(g.Map, g.WorldMap);
    EXPECT_EQ(g.Gamestate->MapOn, -1);
    EXPECT_EQ(g.Gamestate->Keys, 0);
    EXPECT_EQ(g.Map->InfoLayer[2][4], MakeLevelLink(3, LINK_ENTRANCE));
    EXPECT_EQ(g.Map->InfoLayer[5][3], MakeLevelLink(3, LINK_TOGGLE));
    EXPECT_EQ(g.Map->LevelMap[5][3], 7);
    EXPECT_EQ(g.ActorList->Count(), objects);
  }
}

TEST(LoadLevelNumber, LevelNamesTitlesAndMessages) {
  TConstsFrom consts(
      "[levels]\nmax level = 1\nlevel0 = glade\ntitle0 = Glade\nmessage0 = Go\nlevel1 = cave\n"
      "worldmap = valley\nworldmap title = The Valley\nworldmap message = Walk\n");
  TLanguage lang;
  lang.LoadLanguage("");
  struct Case {
    int32_t index;
    TLevelName expected;
  };
  // The list ends at 1. Level 1 is listed without a title or message and gets empty ones, while 2
  // and -3 lie outside the list and fall back to a file name built from the number.
  const Case cases[] = {
      {-1, {"valley", "The Valley", "Walk"}},
      {0, {"glade", "Glade", "Go"}},
      {1, {"cave", "", ""}},
      {2, {"Level2", "", ""}},
      {-3, {"Level-3", "", ""}},
  };
  for (const Case& c : cases) {
    const TLevelName n = LevelNameOf(c.index, lang);
    EXPECT_EQ(n.File, c.expected.File) << c.index;
    EXPECT_EQ(n.Title, c.expected.Title) << c.index;
    EXPECT_EQ(n.Message, c.expected.Message) << c.index;
  }
}

TEST(LoadLevelNumber, WithoutALevelListNumbersNameLevelFiles) {
  TLanguage lang;
  lang.LoadLanguage("");
  // No level list may be left over from an earlier test: with the one above, 0 would name glade
  // instead of Level0.
  ASSERT_EQ(GlobalConsts.LVL_MAXLVL, -1);
  EXPECT_EQ(LevelNameOf(3, lang).File, "Level3");
  EXPECT_EQ(LevelNameOf(0, lang).File, "Level0");
  EXPECT_EQ(LevelNameOf(3, lang).Title, "");
}

TEST(IsXmas, TheSwitchOrTheThreeDaysOfChristmas) {
  struct Case {
    const char* date;
    int switchOn;
    bool xmas;
  };
  // The seconds on either side of both ends pin the range, 25 November shows that the month
  // counts, and the switch works even in July.
  const Case cases[] = {
      {"2026-12-23 23:59:59", 0, false}, {"2026-12-24 00:00:00", 0, true}, {"2026-12-25 12:00:00", 0, true},
      {"2026-12-26 23:59:59", 0, true},  {"2026-12-27 00:00:00", 0, false}, {"2026-11-25 12:00:00", 0, false},
      {"2026-07-01 12:00:00", 1, true},
  };
  TSessionRig rig;
  for (const Case& c : cases) {
    SetHeadlessDate(c.date);
    rig.Settings.xmasmode = c.switchOn;
    EXPECT_EQ(rig.Game->IsXmas(), c.xmas) << c.date;
  }
  SetHeadlessDate("");
}

TEST(FreeGame, ObjectsSharedWithTheWorldMapAreDroppedWithoutHarm) {
  TSessionRig rig;
  EnterLevel3(rig, true);
  TGame& g = *rig.Game;
  g.ReturnToWorldMap(false);  // now Map is WorldMap and Player is WorldPlayer
  // Held here so that the object outlives FreeGame and its links can be read afterwards.
  std::shared_ptr<TLevelObject> hero = g.Player;
  g.FreeGame();
  g.FreeGame();  // again: nothing left to drop
  EXPECT_EQ(g.Map, nullptr);
  EXPECT_EQ(g.WorldMap, nullptr);
  EXPECT_EQ(g.Player, nullptr);
  EXPECT_EQ(g.WorldPlayer, nullptr);
  EXPECT_EQ(g.Gamestate->Player, nullptr);
  EXPECT_EQ(hero->Map, nullptr);  // its links dropped, its memory ours until here
  // A single owner means that the game, its state and the object lists have all let go of the
  // hero.
  EXPECT_EQ(hero.use_count(), 1);
}
