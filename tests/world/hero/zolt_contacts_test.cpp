/*
 * Plays the hero in small levels built in memory and checks how it meets tiles, items, enemies,
 * pushers, switches and doors. A test sets up a TTinyLevel, moves it into a THeroRig, places the
 * hero, and then runs frames or calls CollideWith, Hurt, a push or a kick directly. The outcome is
 * read from the rig's game state, its object list, the level map and, for switches and doors,
 * log.txt. Many expectations are exact frame counts or pixel positions, so a change to the hero's
 * timing or speed shows up here first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>
#include <string>

#include "tests/support/scratch_dir.h"
#include "tests/world/hero/hero_rig.h"
#include "tests/world/objects/test_objects.h"
#include "world/effects/pick_up_sprite.h"
#include "world/level/info.h"
#include "world/objects/object_factory.h"

namespace {

// Tile numbers of the tests' own tiles, added to the tiny tile set.
enum : int {
  kSolidFloorSwitch = 100,  // solid, tile type 5
  kFlip = 101,              // toggles to kFlop and back
  kFlop = 102,
};

// The floor fills row 10, whose top is y 160, so a hero placed in row 9 stands at y 159. The two
// toggle tiles point at each other, so an even number of toggles looks like none at all; tests
// that count landings or bumps depend on that parity.
TTinyLevel Ground(int w = 30, int h = 12) {
  TTinyLevel level(w, h);
  level.Row(0, w - 1, 10, 1);
  auto& tiles = level->FTileSet->Tiles;
  tiles[kSolidFloorSwitch]->Collision = 1;
  tiles[kSolidFloorSwitch]->TileInfo = TILETYPE_FLOORSWITCH;
  tiles[kFlip]->Collision = 0;
  tiles[kFlip]->ToggleTile = kFlop;
  tiles[kFlop]->Collision = 0;
  tiles[kFlop]->ToggleTile = kFlip;
  return level;
}

// The hero standing on the ground at cell (cx, 9), after one quiet frame.
THeroRig Standing(TTinyLevel level, int cx = 10) {
  // The quiet frame lets tile contacts act, so an item lying in the hero's cells is already taken
  // when this returns. Tests that need the state before the first contact build the rig
  // themselves.
  THeroRig rig(std::move(level));
  rig.Place(cx, 9);
  rig.Frame();
  return rig;
}

// Gives null when object i is of another class, so callers assert the result before they read from
// it.
std::shared_ptr<TPickUpSprite> PictureAt(THeroRig& rig, size_t i) {
  return std::dynamic_pointer_cast<TPickUpSprite>(rig.Objects.At(i));
}

// The rows imply a starting state of 3 lives, 5 ammo and no score: type 20 adds 8 ammo and gives
// 13, type 21 adds one life and gives 4. One frame of contact must empty the cell, change the
// state and add a single picture.
TEST(ZoltContacts, EachTileItemIsTakenOnceWithItsPicture) {
  struct Case {
    int Type, Frame;  // Frame -1: the splash of a drop
    int Score, Lives, Ammo, Drops;
  };
  const Case cases[] = {
      {20, 8, 0, 3, 13, 0},   {21, 6, 0, 4, 5, 0},    {22, 0, 100, 3, 5, 0},  {23, 1, 200, 3, 5, 0},
      {24, 2, 500, 3, 5, 0},  {25, 3, 1000, 3, 5, 0}, {26, 4, 2000, 3, 5, 0}, {27, 5, 5000, 3, 5, 0},
      {28, -1, 0, 3, 5, 1},
  };
  for (const Case& c : cases) {
    TTinyLevel level = Ground();
    level.TileType(10, 8, c.Type);  // where the hero's body is
    THeroRig rig = Standing(std::move(level));
    EXPECT_EQ(rig.Level->LevelMap[10][8], 0) << c.Type;
    EXPECT_EQ(rig.State.Score, c.Score) << c.Type;
    EXPECT_EQ(rig.State.Lives, c.Lives) << c.Type;
    EXPECT_EQ(rig.State.Ammo, c.Ammo) << c.Type;
    EXPECT_EQ(rig.State.Drops, c.Drops) << c.Type;
    ASSERT_EQ(rig.Objects.Count(), 1u) << c.Type;
    auto picture = PictureAt(rig, 0);
    ASSERT_NE(picture, nullptr);
    // Cell (10, 8) begins at (160, 128); adding 8 both ways gives (168, 136).
    EXPECT_EQ(picture->X, 168);  // the cell's centre
    EXPECT_EQ(picture->Y, 136);
    if (c.Frame >= 0) {
      EXPECT_EQ(picture->ClassID, 500) << c.Type;
      EXPECT_EQ(picture->GetImageIndex(), c.Frame) << c.Type;
    } else {
      EXPECT_EQ(picture->ClassID, 501);
    }
    // The hero still stands in the same place, but the cell is now 0, so a second frame must not
    // count the item again.
    rig.Frame();
    EXPECT_EQ(rig.State.Score, c.Score) << c.Type;  // once
    EXPECT_EQ(rig.State.Drops, c.Drops) << c.Type;
  }
}

// The hundredth drop turns 99 into 0 and lives from 3 into 4. The order in the list matters: the
// splash goes in at index 0, the object that was there moves to index 1, and the life picture is
// added behind it at index 2.
TEST(ZoltContacts, ADropThatCompletesTheCountPutsItsSplashFirstAndAddsTheLifePicture) {
  TTinyLevel level = Ground();
  level.TileType(10, 9, TILETYPE_DROP);
  THeroRig rig(std::move(level));
  rig.Objects.Add(std::make_shared<TTestVisible>());  // something already in the level
  rig.State.Drops = 99;
  rig.Place(10, 9);
  rig.Frame();
  EXPECT_EQ(rig.State.Drops, 0);
  EXPECT_EQ(rig.State.Lives, 4);
  ASSERT_EQ(rig.Objects.Count(), 3u);
  EXPECT_EQ(rig.Objects.At(0)->ClassID, 501);
  auto life = PictureAt(rig, 2);
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(life->ClassID, 500);
  EXPECT_EQ(life->GetImageIndex(), 7);
}

// Calls CollideWith without running a frame, so the class number and the other's Action decide the
// result. Classes 4 and 7 kill, but not while their Action is 6. Key gems set one bit each,
// counted from class 50: class 53 gives 1 << 3, which is 8.
TEST(ZoltContacts, ItemsAndEnemiesByClassNumber) {
  struct Case {
    int ClassID;
    int Action;  // the other's
    bool Taken, Dies;
    int Score, Lives, Ammo, Keys;
  };
  const Case cases[] = {
      {30, 0, true, false, 0, 3, 13, 0},    {31, 0, true, false, 0, 4, 5, 0},
      {39, 0, true, false, 0, 4, 5, 0},     {32, 0, true, false, 100, 3, 5, 0},
      {37, 0, true, false, 5000, 3, 5, 0},  {50, 0, true, false, 0, 3, 5, 1},
      {53, 0, true, false, 0, 3, 5, 8},     {4, 0, false, true, 0, 3, 5, 0},
      {7, 1, false, true, 0, 3, 5, 0},      {4, 6, false, false, 0, 3, 5, 0},
      {7, 6, false, false, 0, 3, 5, 0},     {3, 0, false, false, 0, 3, 5, 0},
      {5, 0, false, false, 0, 3, 5, 0},     {8, 0, false, false, 0, 3, 5, 0},
      {300, 0, false, false, 0, 3, 5, 0},
  };
  for (const Case& c : cases) {
    THeroRig rig = Standing(Ground());
    std::shared_ptr<TPhysicsObject> other = std::dynamic_pointer_cast<TPhysicsObject>(CreateObjectByClassID(c.ClassID));
    // Enemies and neutral classes become plain test actors that carry the table's class number and
    // Action, without behaviour of their own. Items keep the object the factory made, unless it
    // yields no physics object for that number.
    if (!other || c.ClassID < 30 || c.ClassID == 300) {
      auto actor = std::make_shared<TTestActor>();
      actor->ClassID = c.ClassID;
      actor->Action = c.Action;
      other = actor;
    }
    other->Init(rig.Level.get(), nullptr, &rig.Cam, nullptr, &rig.Objects);
    rig.Objects.Add(other);
    rig.Hero->CollideWith(*other);
    EXPECT_EQ(!rig.Objects.Contains(other.get()), c.Taken) << c.ClassID;
    EXPECT_EQ(rig.Hero->Action == ZOLT_DYING, c.Dies) << c.ClassID;
    EXPECT_EQ(rig.State.Score, c.Score) << c.ClassID;
    EXPECT_EQ(rig.State.Lives, c.Lives) << c.ClassID;
    EXPECT_EQ(rig.State.Ammo, c.Ammo) << c.ClassID;
    EXPECT_EQ(rig.State.Keys, c.Keys) << c.ClassID;
    // The item has left the list and its picture has joined it, so the count is 1 again.
    if (c.Taken) {
      ASSERT_EQ(rig.Objects.Count(), 1u);
      EXPECT_EQ(rig.Objects.At(0)->ClassID, 500);
    }
  }
}

// A dying hero still reacts to some contacts. Class 7 leaves the throw alone, class 301 starts it
// afresh, and a key gem still reaches the game state: class 51 sets key 1.
TEST(ZoltContacts, DyingTheHeroStillTakesItemsAndDroppingsRestartTheThrowButSlugsDoNot) {
  THeroRig rig = Standing(Ground());
  rig.Hero->Hurt(1);
  ASSERT_EQ(rig.Hero->Action, ZOLT_DYING);
  // Lets gravity change the speed first, so that a restarted throw can be told from one that
  // simply went on.
  rig.Frames(5);
  const float vy = rig.Hero->VelY;
  TTestActor slug;
  slug.ClassID = 7;
  rig.Hero->CollideWith(slug);
  EXPECT_EQ(rig.Hero->VelY, vy);  // no new throw
  TTestPhysics poo;
  poo.ClassID = 301;
  rig.Hero->CollideWith(poo);
  EXPECT_EQ(rig.Hero->VelY, -5.0f + rig.Hero->Gravity);  // thrown again, one step made
  EXPECT_EQ(rig.Hero->Timer, 1);
  auto gem = CreateObjectByClassID(51);
  auto& item = dynamic_cast<TPhysicsObject&>(*gem);
  item.Init(rig.Level.get(), nullptr, nullptr, nullptr, &rig.Objects);
  rig.Hero->CollideWith(item);
  EXPECT_TRUE(rig.State.HasKey(1));
}

// Three sources of harm are tried: a deadly tile at the feet, class 7 and class 301. None may
// change the standing state, while KickRight must still throw the hero into the air.
TEST(ZoltContacts, GodModeKeepsTheHeroFromHarmButNotFromPushes) {
  TTinyLevel level = Ground();
  level.TileType(10, 9, TILETYPE_DEADLY);
  THeroRig rig(std::move(level));
  rig.State.GodMode = 1;
  rig.Place(10, 9);
  rig.Frames(3);
  TTestActor slug;
  slug.ClassID = 7;
  rig.Hero->CollideWith(slug);
  TTestPhysics poo;
  poo.ClassID = 301;
  rig.Hero->CollideWith(poo);
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  rig.Hero->KickRight();
  EXPECT_EQ(rig.Hero->Action, ZOLT_AIR);
}

// Hurt does more than change the state: it stops the camera, moves the hero to the foreground and
// makes the first step of the throw at once. That step takes the hero from (168, 159) to (165,
// 154), 3 pixels sideways and 5 up.
TEST(ZoltContacts, DeathThrowsTheHeroAwayFromTheViewsMiddleAndEndsOutOfView) {
  THeroRig rig = Standing(Ground(60));
  rig.Cam.SetCamX(100, true);
  rig.Hero->Hurt(1);
  EXPECT_EQ(rig.Hero->Action, ZOLT_DYING);
  EXPECT_EQ(rig.Cam.Active, 0);
  EXPECT_EQ(rig.Hero->IsForeGround, 1);
  EXPECT_TRUE(rig.Hero->GetImageIndex() == 56 || rig.Hero->GetImageIndex() == 57);
  // x 168 is left of the view's middle at 260: thrown left, one step made at once.
  EXPECT_EQ(rig.Hero->VelX, -3.0f);
  EXPECT_EQ(rig.Hero->PosX, 165.0f);
  EXPECT_EQ(rig.Hero->PosY, 154.0f);
  int frames = 0;
  // The limit of 1000 frames ends the test with a failure, not a hang, if the hero stays in view.
  while (!rig.Hero->IsDead() && frames < 1000) {
    rig.Frame(Keys("RJ"));  // the throw takes no input
    ++frames;
  }
  EXPECT_TRUE(rig.Hero->IsDead());
  // Shows that the hero left by the left side, since IsDead would also accept the other three.
  EXPECT_LT(rig.Hero->X - rig.Cam.X, -25);
  EXPECT_EQ(rig.Cam.X, 100);  // the view stayed
}

// The margin is 25 pixels at the left, right and top, and 50 at the bottom. With the view at 32, x
// 7 is 25 outside and still alive, and x 377 is 32 + 320 + 25. At the bottom, y 322 is 32 + 240 +
// 50.
TEST(ZoltContacts, IsDeadMarginsAroundTheView) {
  struct Case {
    int X, Y;
    bool Dead;
  };
  // The view at (32, 32), 320 x 240.
  for (Case c : {Case{100, 100, false}, {7, 100, false}, {6, 100, true}, {377, 100, false}, {378, 100, true},
                 {100, 7, false}, {100, 6, true}, {100, 322, false}, {100, 323, true}}) {
    THeroRig rig(Ground(40, 40));
    rig.Cam.SetCamX(32, true);
    rig.Cam.SetCamY(32, true);
    rig.Hero->Action = ZOLT_DYING;
    // The half pixel must not tip the result: 377.5 still counts as inside and 378.5 as outside.
    rig.Hero->PosX = static_cast<float>(c.X) + 0.5f;
    rig.Hero->PosY = static_cast<float>(c.Y) + 0.5f;
    EXPECT_EQ(rig.Hero->IsDead(), c.Dead) << c.X << "," << c.Y;
    // At the very same position a standing hero is not dead; leaving the view matters only in the
    // dying state.
    rig.Hero->Action = ZOLT_STAND;
    EXPECT_FALSE(rig.Hero->IsDead());
  }
}

// Contact with a deadly tile restarts the throw, so gravity never gets to turn it downwards while
// the hero is inside the pool. The death must still come to an end, here through the top of the
// view.
TEST(ZoltContacts, ADeathInAPoolOfDeadlyTilesRisesOutOfItAndEnds) {
  // Deadly from top to bottom: every step of the throw finds more of it.
  TTinyLevel level(40, 200);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 200; ++y) level.TileType(x, y, TILETYPE_DEADLY);
  THeroRig rig(std::move(level));
  rig.Cam.SetMap(40 * 16, 200 * 16);
  rig.Place(20, 150);
  // Puts the hero near the middle of the view, whose top is then at 2280. The hero starts at y
  // 2415 and counts as dead above 2255, so it has about 160 pixels to rise; at some 5 pixels a
  // frame that stays well below the limit of 100 frames.
  rig.Cam.SetCamX(20 * 16 - 160, true);
  rig.Cam.SetCamY(150 * 16 - 120, true);
  rig.Hero->Hurt(1);
  const float y0 = rig.Hero->PosY;
  int frames = 0;
  while (!rig.Hero->IsDead() && frames < 1000) {
    const float y = rig.Hero->PosY;
    rig.Frame();
    EXPECT_LT(rig.Hero->PosY, y) << frames;  // restarted every frame: always rising
    ++frames;
  }
  EXPECT_TRUE(rig.Hero->IsDead());
  EXPECT_LT(frames, 100);
  EXPECT_LT(rig.Hero->PosY, y0);
}

// A landing on the switch toggles two cells: the one up and to the left of the switch, and the one
// named in its info cell. The hero is dropped from row 7 because it is the landing that counts.
TEST(ZoltContacts, FloorSwitchTogglesTheCellUpLeftAndItsTargetAtEveryLanding) {
  TScratchDir dir(true);
  dir.Write("log.txt", "");
  TTinyLevel level = Ground();
  level->LevelMap[10][10] = kSolidFloorSwitch;
  level->InfoLayer[10][10] = MakeTargetInfo(3, 4);
  level->LevelMap[9][9] = kFlip;
  level->LevelMap[3][4] = kFlip;
  level->LevelMap[20][10] = kSolidFloorSwitch;  // no target
  level->LevelMap[19][9] = kFlip;
  THeroRig rig(std::move(level));
  rig.Place(10, 7);
  rig.Frames(30);
  ASSERT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(rig.Level->LevelMap[9][9], kFlop);
  EXPECT_EQ(rig.Level->LevelMap[3][4], kFlop);
  EXPECT_EQ(rig.Level->LevelMap[10][10], kSolidFloorSwitch);  // not the switch itself
  // The second landing brings both cells back to kFlip. An even number of toggles here, for
  // example from a second jump while the key is held, would leave them at kFlop.
  rig.Frames(40, Keys("J"));  // lands again
  rig.Frames(40);
  EXPECT_EQ(rig.Level->LevelMap[9][9], kFlip);
  EXPECT_EQ(rig.Level->LevelMap[3][4], kFlip);
  EXPECT_EQ(dir.Read("log.txt"), "");

  // Without a target the neighbouring cell is toggled all the same, and the warning is written
  // once.
  rig.Place(20, 7);
  rig.Frames(30);
  EXPECT_EQ(rig.Level->LevelMap[19][9], kFlop);
  EXPECT_EQ(dir.Read("log.txt"), "WARNUNG: Schalter ohne Koordinaten\r\n");
}

// The rule is the same as for the floor: switch (10, 6) toggles (9, 5) and its target (2, 2). The
// key is held for all 40 frames, yet the cells must end up toggled an odd number of times.
TEST(ZoltContacts, CeilingSwitchTogglesWhenTheHeadBumpsIt) {
  TTinyLevel level = Ground();
  level->LevelMap[10][6] = kSolidFloorSwitch;  // a ceiling switch is the same tile type
  level->InfoLayer[10][6] = MakeTargetInfo(2, 2);
  level->LevelMap[9][5] = kFlip;
  level->LevelMap[2][2] = kFlip;
  THeroRig rig = Standing(std::move(level));
  rig.Frames(40, Keys("J"));
  EXPECT_EQ(rig.Level->LevelMap[9][5], kFlop);
  EXPECT_EQ(rig.Level->LevelMap[2][2], kFlop);
}

// A door at (10, 8), one cell wide, and one at (14, 8) and (15, 8), two wide,
// with its target in its right half; targets on the ground at (3, 9) and (25, 9).
TTinyLevel Doors() {
  // The level is 60 cells wide so that the view can centre on an arrival at cell 25. There it
  // starts at x 247, and the last start that fits is 960 - 320 = 640; in 30 cells it would be 160.
  TTinyLevel level = Ground(60);
  level.TileType(10, 8, TILETYPE_DOOR).TileType(14, 8, TILETYPE_DOOR).TileType(15, 8, TILETYPE_DOOR);
  level->InfoLayer[10][8] = MakeTargetInfo(3, 9);
  level->InfoLayer[15][8] = MakeTargetInfo(25, 9);
  return level;
}

// Up pressed once, then frames without input until the hero stands again.
int ThroughDoor(THeroRig& rig) {
  // Up is given for one frame only; the walk, the way in and the arrival then run without input.
  rig.Frame(Keys("U"));
  int frames = 1;
  while (rig.Hero->Action == ZOLT_DOOR && frames < 200) {
    rig.Frame();
    ++frames;
  }
  return frames;
}

// The hero starts at x 232 or 248, each 8 pixels from the middle at 240, so both halves need the
// same number of frames. The target is stored in the right half, yet it must be found from the
// left one too.
TEST(ZoltContacts, ADoorTwoCellsWideIsEnteredAtItsMiddleFromEitherHalf) {
  for (int cx : {14, 15}) {
    THeroRig rig = Standing(Doors(), cx);
    rig.Frame(Keys("U"));
    ASSERT_EQ(rig.Hero->Action, ZOLT_DOOR) << cx;
    EXPECT_EQ(rig.Hero->HelpTimer, 240) << cx;
    int walked = 0;
    // Do is 1 while the hero walks to the x kept in HelpTimer. The frame with Up has already made
    // the first of the 8 pixels.
    while (rig.Hero->Do == 1 && walked < 50) {
      rig.Frame();
      ++walked;
    }
    EXPECT_EQ(walked, 8) << cx;  // the pixels left after the first, then the frame that finds it there
    EXPECT_EQ(rig.Hero->PosX, 240.0f) << cx;
    std::vector<int> frames;
    float top = rig.Hero->PosY;
    while (rig.Hero->Action == ZOLT_DOOR) {
      rig.Frame();
      frames.push_back(rig.Hero->GetImageIndex());
      if (rig.Hero->Action == ZOLT_DOOR) top = std::min(top, rig.Hero->PosY);
    }
    // The state lasts 48 frames, in which the hero rises 12 pixels; the 49th entry is the frame
    // that leaves it. Index 47 is therefore the last door picture.
    EXPECT_EQ(frames.size(), 49u) << cx;
    EXPECT_EQ(frames.front(), 60);
    EXPECT_EQ(frames[47], 64);
    EXPECT_EQ(top, 159.0f - 12.0f);
    // The arrival is at pixel 7 of the target cell, 400 + 7 = 407, one left of the centre that
    // Place uses.
    EXPECT_EQ(rig.Hero->PosX, 25 * 16 + 7.0f) << cx;
    EXPECT_EQ(rig.Hero->PosY, 159.0f) << cx;
    EXPECT_EQ(rig.Cam.X, 25 * 16 + 7 - 160);
  }
}

// The arrival follows the same rule as for the wide door: 3 * 16 + 7 = 55. That the hero walks to
// the left edge is visible in the test of doors without a target, where it stays at x 160.
TEST(ZoltContacts, AOneCellDoorIsEnteredAtItsLeftEdge) {
  THeroRig rig = Standing(Doors(), 10);
  ThroughDoor(rig);
  EXPECT_EQ(rig.Hero->PosX, 3 * 16 + 7.0f);
  EXPECT_EQ(rig.Hero->PosY, 159.0f);
}

// An info cell of 0 means no target and is logged. A target of (0, 0) is not logged, but it does
// not move the hero either, so the log holds one line after both doors.
TEST(ZoltContacts, ADoorWithoutTargetLogsAndTheHeroStays) {
  TScratchDir dir(true);
  dir.Write("log.txt", "");
  auto doors = [] {
    TTinyLevel level = Doors();
    level->InfoLayer[10][8] = 0;
    level.TileType(20, 8, TILETYPE_DOOR);
    level->InfoLayer[20][8] = MakeTargetInfo(0, 0);
    return level;
  };
  for (int cx : {10, 20}) {
    THeroRig rig = Standing(doors(), cx);
    ThroughDoor(rig);
    rig.Frames(20);
    EXPECT_EQ(rig.Hero->PosX, cx * 16.0f) << cx;
    EXPECT_EQ(rig.Hero->PosY, 159.0f) << cx;  // fell back the pixels it rose
    EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  }
  EXPECT_EQ(dir.Read("log.txt"), "WARNUNG: Teleporter ohne Koordinaten\r\n");  // not for (0, 0)
}

// Standing at the socket with the matching key is enough, no input is needed. The sequence is a
// walk to the socket's centre, then 25 frames in which the socket and its target toggle at the
// fifteenth.
TEST(ZoltContacts, AKeyGemIsPlacedInItsSocket) {
  TScratchDir dir(true);
  dir.Write("log.txt", "");
  TTinyLevel level = Ground();
  level->LevelMap[10][9] = kFlip;
  level->FTileSet->Tiles[kFlip]->TileInfo = TILETYPE_KEYSOCKET + 2;  // the blue socket
  level->InfoLayer[10][9] = MakeTargetInfo(5, 5);
  level->LevelMap[5][5] = kFlip;
  THeroRig rig(std::move(level));
  rig.Place(10, 9);
  // From 165 the frame that starts the action already makes one pixel, two more reach 168, and a
  // fourth frame finds the hero there and sets Do to 2.
  rig.Hero->PosX = 165.0f;  // three pixels left of the socket's centre
  rig.Frame();
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);  // no key: nothing
  rig.State.SetKeyState(2, true);
  rig.Frame();
  EXPECT_EQ(rig.Hero->Action, ZOLT_KEYGEM);
  EXPECT_FALSE(rig.State.HasKey(2));  // used up at once
  EXPECT_EQ(rig.Hero->GetImageIndex(), 60);
  EXPECT_EQ(rig.Hero->PosX, 166.0f);
  rig.Frames(2);
  EXPECT_EQ(rig.Hero->PosX, 168.0f);
  rig.Frame();  // finds itself there
  EXPECT_EQ(rig.Hero->Do, 2);
  rig.Frames(14);
  EXPECT_EQ(rig.Level->LevelMap[10][9], kFlip);
  rig.Frame();  // the fifteenth
  EXPECT_EQ(rig.Level->LevelMap[10][9], kFlop);
  EXPECT_EQ(rig.Level->LevelMap[5][5], kFlop);
  rig.Frames(9);
  EXPECT_EQ(rig.Hero->Action, ZOLT_KEYGEM);
  rig.Frame();  // the twenty-fifth
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(dir.Read("log.txt"), "");
}

// The switch toggles its own cell, unlike a floor switch, and the target as well if there is one.
// Without a target it still works, logs the warning and leaves cell (4, 4) alone.
TEST(ZoltContacts, AWallSwitchTogglesItselfAndItsTarget) {
  TScratchDir dir(true);
  dir.Write("log.txt", "");
  struct Case {
    bool Target;
    const char* Log;
  };
  for (Case c : {Case{true, ""}, {false, "WARNUNG: Schalter ohne Koordinaten\r\n"}}) {
    dir.Write("log.txt", "");
    TTinyLevel level = Ground();
    level->FTileSet->Tiles[kFlip]->TileInfo = TILETYPE_WALLSWITCH;
    level->LevelMap[10][8] = kFlip;  // at the height of the body
    if (c.Target) level->InfoLayer[10][8] = MakeTargetInfo(4, 4);
    level->LevelMap[4][4] = kFlop;
    THeroRig rig = Standing(std::move(level));
    rig.Hero->PosX = 171.0f;
    rig.Frame(Keys("U"));
    ASSERT_EQ(rig.Hero->Action, ZOLT_WALLSWITCH);
    EXPECT_EQ(rig.Hero->HelpTimer, 168);
    int frames = 1;
    for (; frames < 100 && rig.Level->LevelMap[10][8] == kFlip; ++frames) rig.Frame();
    // The frame with Up counts as the first: frames 1 to 3 walk from 171 to 168, the fourth finds
    // the hero there, and the toggle comes in frame 19. Ten more end the action, the same 25 as
    // for a key gem.
    EXPECT_EQ(frames, 3 + 1 + 15) << c.Target;  // walk 3 pixels, find itself there, 15 frames
    EXPECT_EQ(rig.Level->LevelMap[10][8], kFlop);
    EXPECT_EQ(rig.Level->LevelMap[4][4], c.Target ? kFlip : kFlop);
    EXPECT_EQ(rig.Hero->PosX, 168.0f);
    rig.Frames(9);
    EXPECT_EQ(rig.Hero->Action, ZOLT_WALLSWITCH);
    rig.Frame();
    EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
    EXPECT_EQ(dir.Read("log.txt"), c.Log);
  }
}

// A push moves the hero by the overlap of the two boxes, half widths 7 and 8 less the distance of
// the centres, but not into a wall. The last push has a distance of 10, so 5 pixels take the hero
// from 150 to 155.
TEST(ZoltContacts, PushedOnTheGroundTheHeroStopsAtAWall) {
  TTinyLevel level = Ground();
  level.Column(8, 8, 9, 1);  // a wall whose right side is at x 143
  THeroRig rig = Standing(std::move(level));
  TTestActor pusher;
  pusher.BlockX = 8;
  pusher.PosX = 175.0f;  // overlaps the hero by 7 + 8 - 7 = 8 pixels
  rig.Hero->PushLeft(pusher);
  EXPECT_EQ(rig.Hero->PosX, 160.0f);
  pusher.PosX = rig.Hero->PosX + 1.0f;  // 14 pixels: only 10 to the wall
  rig.Hero->PushLeft(pusher);
  EXPECT_EQ(rig.Hero->PosX, 150.0f);  // the box's left column touches it
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  pusher.PosX = rig.Hero->PosX - 10.0f;
  rig.Hero->PushRight(pusher);
  EXPECT_EQ(rig.Hero->PosX, 155.0f);
}

// The push itself works as on the ground, but the speed must go too, or the next frames would
// carry the hero back into the pusher. The position has a fraction here, hence the tolerance.
TEST(ZoltContacts, PushedInTheAirTheHeroLosesItsSidewaysSpeed) {
  THeroRig rig = Standing(Ground());
  rig.Frame(Keys("RJ"));
  rig.Frame(Keys("RJ"));
  ASSERT_EQ(rig.Hero->Action, ZOLT_AIR);
  ASSERT_GT(rig.Hero->VelX, 0.0f);
  const float x = rig.Hero->PosX;
  TTestActor pusher;
  pusher.BlockX = 8;
  pusher.PosX = x - 10.0f;  // 5 pixels of overlap
  rig.Hero->PushRight(pusher);
  EXPECT_NEAR(rig.Hero->PosX, x + 5.0f, 1e-4);
  EXPECT_EQ(rig.Hero->VelX, 0.0f);
}

// On the ground the shooting pose holds the hero in place, so a kick changes neither state nor
// speed. Otherwise a kick sets 4 pixels sideways and 2 up.
TEST(ZoltContacts, KicksThrowTheHeroUnlessItHoldsTheShootingPose) {
  THeroRig rig = Standing(Ground());
  rig.Hero->Shoot = SHOOT_FORWARD;
  rig.Hero->KickLeft();
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(rig.Hero->VelX, 0.0f);
  rig.Hero->Shoot = SHOOT_NONE;
  rig.Hero->KickLeft();
  EXPECT_EQ(rig.Hero->Action, ZOLT_AIR);
  EXPECT_EQ(rig.Hero->VelX, -4.0f);
  EXPECT_EQ(rig.Hero->VelY, -2.0f);
  rig.Hero->Shoot = SHOOT_FORWARD;
  rig.Hero->KickRight();  // in the air the pose does not matter
  EXPECT_EQ(rig.Hero->VelX, 4.0f);
}

}  // namespace
