/*
 * Checks how the hero grabs, climbs, slides down and leaves a pole. PoleLevel builds the level and
 * AtThePole puts the hero at the foot of the pole; some tests then climb by input, others set
 * Action and PosY directly to begin higher up. Climbing goes one pixel a frame and sliding two,
 * which explains the frame counts. How a pole is left depends on the input and on the tile under
 * the feet.
 */
#include <gtest/gtest.h>

#include "tests/world/hero/hero_rig.h"
#include "world/level/tile_set.h"

namespace {

// Ground in row 10 (top y 160); a pole in column 12 (x 192-207, centre 200)
// over rows top..bottom.
TTinyLevel PoleLevel(int top = 3, int bottom = 9) {
  TTinyLevel level(30, 12);
  level.Row(0, 29, 10, 1);
  for (int y = top; y <= bottom; ++y) level.TileType(12, y, TILETYPE_POLE);
  return level;
}

// Cell 12 has its centre at x 200, the same as the pole, so a test of the snap to the centre has
// to move the hero first.
THeroRig AtThePole(TTinyLevel level, int cy = 9) {
  THeroRig rig(std::move(level));
  rig.Place(12, cy);
  rig.Frame();
  return rig;
}

// The frame that grabs moves the hero sideways, from 195.7 to 200, but not up; the next one with
// Up makes the first pixel, from 159 to 158. From there the top is 80 frames away, so 200 are
// plenty, and the surplus shows that the climb really stops.
TEST(ZoltPole, UpGrabsThePoleAtItsCentreAndClimbsToItsTop) {
  THeroRig rig = AtThePole(PoleLevel());
  rig.Hero->PosX = 195.7f;
  rig.Frame(Keys("U"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_POLE);
  EXPECT_EQ(rig.Hero->PosX, 200.0f);
  EXPECT_EQ(rig.Hero->JumpAgain, 1);
  rig.Frame();
  EXPECT_EQ(rig.Hero->GetImageIndex(), 65);  // still without input
  rig.Frame(Keys("U"));
  EXPECT_EQ(rig.Hero->PosY, 158.0f);
  rig.Frames(200, Keys("U"));
  // The point above the head leaves the pole at row 3's top.
  EXPECT_EQ(rig.Hero->PosY, 78.0f);
  EXPECT_EQ(rig.Hero->Action, ZOLT_POLE);
  rig.Frames(10);
  EXPECT_EQ(rig.Hero->PosY, 78.0f);  // hangs on without falling
}

// The head point is 30 above PosY: at 126 it is at 96, just below the ceiling, and one more step
// would bring it to 95.
TEST(ZoltPole, ACeilingStopsTheClimb) {
  TTinyLevel level = PoleLevel(6, 9);
  level.Collision(12, 5, 1);  // y 80-95
  THeroRig rig = AtThePole(std::move(level));
  rig.Frames(100, Keys("U"));
  EXPECT_EQ(rig.Hero->PosY, 126.0f);  // the head point 95 would be inside it
}

TEST(ZoltPole, SlidingPassesOneWayPlatformsAndLandsOnSolidGround) {
  THeroRig rig = AtThePole(PoleLevel());
  const int through = rig.AddTile(8, TILETYPE_POLE);  // a platform the pole goes through
  for (int x = 11; x <= 13; ++x) rig.Level->LevelMap[x][6] = x == 12 ? through : 8;
  // Puts the hero on the pole without a climb. The quiet frame that follows proves that it holds
  // on there before the slide is measured.
  rig.Hero->Action = ZOLT_POLE;
  rig.Hero->PosY = 78.0f;
  rig.Frame();
  ASSERT_EQ(rig.Hero->Action, ZOLT_POLE);
  int frames = 0;
  while (rig.Hero->Action == ZOLT_POLE && frames < 100) {
    rig.Frame(Keys("D"));
    ++frames;
  }
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(rig.Hero->PosY, 159.0f);
  // From 78 to 159 are 81 pixels: 40 full steps reach 158, and the last one is cut to a single
  // pixel by the ground.
  EXPECT_EQ(frames, 41);  // two pixels a frame all the way down
}

// What counts is the tile under the feet: in row 6 it is a platform that is itself a piece of the
// pole, while row 10 is solid ground and Down means looking down.
TEST(ZoltPole, DownGrabsThePoleFromAPlatformButNotFromSolidGround) {
  THeroRig rig(PoleLevel());
  rig.Level->LevelMap[12][6] = rig.AddTile(8, TILETYPE_POLE);
  rig.Place(12, 5);
  rig.Frame();
  ASSERT_EQ(rig.Hero->Action, ZOLT_STAND);
  ASSERT_EQ(rig.Hero->PosY, 95.0f);
  rig.Frame(Keys("D"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_POLE);

  THeroRig ground = AtThePole(PoleLevel());
  ground.Frame(Keys("D"));
  EXPECT_EQ(ground.Hero->Action, ZOLT_LOOKDOWN);
}

// The pole ends at y 111. Two pixels a frame lead from 127 to 141, where the head point is still
// at 111, and then to 143, where it is past the end.
TEST(ZoltPole, SlidingOffTheFootFalls) {
  THeroRig rig = AtThePole(PoleLevel(3, 6));
  rig.Hero->Action = ZOLT_POLE;
  rig.Hero->PosY = 127.0f;
  rig.Frame();
  ASSERT_EQ(rig.Hero->Action, ZOLT_POLE);
  for (int i = 0; i < 20 && rig.Hero->Action == ZOLT_POLE; ++i) rig.Frame(Keys("D"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_AIR);
  EXPECT_EQ(rig.Hero->PosY, 143.0f);  // the head point is in row 7
  EXPECT_EQ(rig.Hero->JumpTime, 255);
  rig.Frames(40);
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(rig.Hero->PosY, 159.0f);
}

// At 127 the feet are directly on row 8, at 125 two pixels above it, which gives a fall instead of
// a walk. With nothing below, the hero stays on the pole. ActOnInput is called alone, so no
// movement blurs the result.
TEST(ZoltPole, SidewaysLeavesOnlyAboveGroundWalkingWhenTheFeetAreOnIt) {
  struct Case {
    float PosY;
    int Under;  // the tile under the feet cell
    int Action;
  };
  const Case cases[] = {
      {127.0f, 8, ZOLT_WALK}, {127.0f, 1, ZOLT_WALK}, {125.0f, 8, ZOLT_AIR}, {127.0f, 0, ZOLT_POLE},
  };
  for (const Case& c : cases) {
    TTinyLevel level = PoleLevel();
    level.Collision(12, 8, c.Under);
    THeroRig rig = AtThePole(std::move(level));
    rig.Hero->Action = ZOLT_POLE;
    rig.Hero->PosY = c.PosY;
    rig.Hero->Direction = 1;
    ActOnInput(*rig.Hero, Keys("L"));
    EXPECT_EQ(rig.Hero->Action, c.Action) << c.PosY << " " << c.Under;
    EXPECT_EQ(rig.Hero->Direction, 0) << c.PosY << " " << c.Under;  // turns in every case
  }
}

TEST(ZoltPole, AJumpHeldWhileGrabbingDoesNotJumpOffAFreshPressDoes) {
  THeroRig rig = AtThePole(PoleLevel());
  rig.Frame(Keys("J"));
  ASSERT_EQ(rig.Hero->Action, ZOLT_AIR);
  for (int i = 0; i < 8; ++i) rig.Frame(Keys("JU"));  // too early for the pole
  ASSERT_EQ(rig.Hero->Action, ZOLT_AIR);
  rig.Frame(Keys("JU"));
  ASSERT_EQ(rig.Hero->Action, ZOLT_POLE);
  rig.Frames(20, Keys("J"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_POLE);
  // The frame without input releases the jump key; until then the press that began before the grab
  // is ignored.
  rig.Frame();
  rig.Frame(Keys("RJ"));  // leaves straight up
  EXPECT_EQ(rig.Hero->Action, ZOLT_AIR);
  EXPECT_LT(rig.Hero->VelY, 0.0f);
  EXPECT_EQ(rig.Hero->PosX, 200.0f);
}

// The speed is already downwards in the first frame, so the pogo starts with a fall and not with a
// jump.
TEST(ZoltPole, PogoFromThePoleFallsOnTheStick) {
  THeroRig rig = AtThePole(PoleLevel());
  rig.Frame(Keys("U"));
  rig.Frames(10, Keys("U"));
  rig.Frame(Keys("P"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_POGO);
  EXPECT_GT(rig.Hero->VelY, 0.0f);
}

TEST(ZoltPole, PicturesWhileClimbingSlidingAndShooting) {
  THeroRig rig = AtThePole(PoleLevel());
  rig.Frame(Keys("U"));
  rig.Frame(Keys("U"));
  EXPECT_EQ(rig.Hero->GetImageIndex(), 65);
  rig.Frames(10, Keys("U"));
  EXPECT_EQ(rig.Hero->GetImageIndex(), 66);
  rig.Hero->Direction = 0;
  EXPECT_EQ(rig.Hero->GetImageIndex(), 86);  // the left-facing copy
  rig.Frames(30, Keys("U"));
  // Fixes the phase of the animation, so that the slide frame is predictable.
  rig.Hero->Timer = 0;
  rig.Frame(Keys("D"));
  EXPECT_EQ(rig.Hero->GetImageIndex(), 83);  // the slide frames serve both sides, shifted
  rig.Hero->Direction = 1;
  rig.Frames(5, Keys("D"));
  EXPECT_EQ(rig.Hero->GetImageIndex(), 81);
  // The pose appears even without ammo: 70 for a plain shot, 68 with Up and 69 with Down.
  rig.State.Ammo = 0;
  rig.Frame(Keys("F"));
  EXPECT_EQ(rig.Hero->GetImageIndex(), 70);
  rig.Frames(10);
  rig.Frame(Keys("UF"));
  EXPECT_EQ(rig.Hero->GetImageIndex(), 68);
  rig.Frames(10);
  rig.Frame(Keys("DF"));
  EXPECT_EQ(rig.Hero->GetImageIndex(), 69);
}

}  // namespace
