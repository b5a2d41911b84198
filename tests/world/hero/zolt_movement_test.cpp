/*
 * Steps a hero through scripted key frames on small built levels and checks walking, jumping,
 * looking, the pogo, the shooting pose and the camera against exact pixels and frame counts.
 * OnGround gives the usual start. Keys go in through rig.Frame when a test wants a whole frame,
 * movement included, or through ActOnInput when it wants the state that the input alone leaves,
 * before gravity and drag change it.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/world/hero/hero_rig.h"

namespace {

// 30 x 12 cells, solid ground in row 10 (its top at y 160).
TTinyLevel Ground() {
  // Row takes the first column, the last column, the row and the collision number: columns 0 to 29
  // of row 10 become solid (1).
  TTinyLevel level(30, 12);
  level.Row(0, 29, 10, 1);
  return level;
}

// After one frame without input: a new hero may not jump before it has seen
// the jump input released.
THeroRig OnGround(int cx = 10, int direction = 1) {
  THeroRig rig(Ground());
  // Cell (10, 9) puts the hero at x 10 * 16 + 8 = 168 and y 9 * 16 + 15 = 159, the last pixel
  // above the ground. The expected positions below count from these two numbers.
  rig.Place(cx, 9, direction);
  rig.Frame();
  return rig;
}

TEST(ZoltMovement, AHeroPlacedOnGroundStandsStillAndJumpsOnlyAfterAFrameWithoutJump) {
  THeroRig fresh(Ground());
  fresh.Place(10, 9);
  fresh.Frame(Keys("J"));
  EXPECT_EQ(fresh.Hero->Action, ZOLT_STAND);
  fresh.Frame();
  fresh.Frame(Keys("J"));
  EXPECT_EQ(fresh.Hero->Action, ZOLT_AIR);

  THeroRig rig = OnGround();
  rig.Frames(5);
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(rig.Hero->PosY, 159.0f);
  EXPECT_EQ(rig.Level->ZoltX, 168);
  EXPECT_EQ(rig.Level->ZoltY, 159);
}

TEST(ZoltMovement, HeldJumpCancelsGravityForTenFramesAndPeaks78PixelsUp) {
  THeroRig rig = OnGround();
  std::vector<float> rise;
  float top = rig.Hero->PosY;
  int framesUp = 0;
  // The hero still stands before the first frame, so standing may end the loop only from the
  // second pass on. The limit of 200 stops a jump that does not land.
  for (int i = 0; i < 200 && !(i > 0 && rig.Hero->Action == ZOLT_STAND); ++i) {
    const float y = rig.Hero->PosY;
    rig.Frame(Keys("J"));
    rise.push_back(y - rig.Hero->PosY);
    if (rig.Hero->PosY < top) {
      top = rig.Hero->PosY;
      framesUp = i + 1;
    }
  }
  // The checks below read up to rise[11], so a shorter flight has to end the test here instead of
  // indexing past the end.
  ASSERT_GT(rise.size(), 12u);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(rise[i], 3.825f, 1e-4) << i;
  // From the eleventh frame on gravity takes 0.175 off the speed each frame.
  EXPECT_NEAR(rise[10], 3.65f, 1e-4);
  EXPECT_NEAR(rise[11], 3.475f, 1e-4);
  // Ten frames at 3.825 give 38.25 pixels. The next 21 shrink from 3.65 to 0.15 and add 39.9,
  // which makes 31 frames up and a peak of 78.15.
  EXPECT_EQ(framesUp, 31);
  EXPECT_NEAR(159.0f - top, 78.15f, 1e-2);
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(rig.Hero->PosY, 159.0f);
}

TEST(ZoltMovement, AReleasedJumpSlowsFromItsFirstFrame) {
  THeroRig rig = OnGround();
  rig.Frame(Keys("J"));
  EXPECT_NEAR(159.0f - rig.Hero->PosY, 3.825f, 1e-4);
  const float y = rig.Hero->PosY;
  // Letting go ends the gravity-free frames at once: 3.825 - 0.175 = 3.65 already in the second
  // frame.
  rig.Frame();
  EXPECT_NEAR(y - rig.Hero->PosY, 3.65f, 1e-4);
}

TEST(ZoltMovement, AJumpHeldThroughTheLandingDoesNotJumpAgain) {
  THeroRig rig = OnGround();
  rig.Frame(Keys("J"));
  ASSERT_EQ(rig.Hero->Action, ZOLT_AIR);
  int landedAt = -1;
  for (int i = 0; i < 200; ++i) {
    rig.Frame(Keys("J"));
    // landedAt keeps the first standing frame. Jump stays held for the rest of the 200 frames, and
    // each of them must still find the hero standing.
    if (landedAt < 0 && rig.Hero->Action == ZOLT_STAND) landedAt = i;
    if (landedAt >= 0) {
      ASSERT_EQ(rig.Hero->Action, ZOLT_STAND) << i;
    }
  }
  ASSERT_GE(landedAt, 0);
  rig.Frame();  // released
  rig.Frame(Keys("J"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_AIR);
}

TEST(ZoltMovement, AJumpFromWalkingKeepsTheWalkSpeedAndFromStandingGoesStraightUp) {
  THeroRig walking = OnGround(10, 0);
  walking.Frame(Keys("L"));
  ASSERT_EQ(walking.Hero->Action, ZOLT_WALK);
  walking.Frame(Keys("LJ"));
  EXPECT_EQ(walking.Hero->Action, ZOLT_AIR);
  EXPECT_EQ(walking.Hero->JumpTime, 1);
  // The walk's -2 carries over into the jump and loses 0.0625 in the first frame in the air.
  EXPECT_EQ(walking.Hero->VelX, -1.9375f);  // the air drag

  THeroRig standing = OnGround();
  standing.Frame(Keys("J"));
  EXPECT_EQ(standing.Hero->VelX, 0.0f);
  EXPECT_EQ(standing.Hero->PosX, 168.0f);
}

TEST(ZoltMovement, RightBeatsLeftAndUpBeatsDown) {
  struct Case {
    const char* Keys;
    int StartDirection;
    int Action;
    int Direction;
    float Moved;
  };
  const Case cases[] = {
      {"R", 0, ZOLT_WALK, 1, 2.0f},  {"RL", 0, ZOLT_WALK, 1, 2.0f}, {"L", 1, ZOLT_WALK, 0, -2.0f},
      {"U", 1, ZOLT_LOOKUP, 1, 0.0f}, {"UD", 1, ZOLT_LOOKUP, 1, 0.0f}, {"D", 1, ZOLT_LOOKDOWN, 1, 0.0f},
  };
  for (const Case& c : cases) {
    // The walking cases start facing away from their key, so Direction proves the turn, which
    // costs no frame: the hero moves two pixels at once. The looking cases must keep facing right.
    THeroRig rig = OnGround(10, c.StartDirection);
    rig.Frame(Keys(c.Keys));
    EXPECT_EQ(rig.Hero->Action, c.Action) << c.Keys;
    EXPECT_EQ(rig.Hero->Direction, c.Direction) << c.Keys;
    EXPECT_EQ(rig.Hero->PosX - 168.0f, c.Moved) << c.Keys;
    rig.Frame();  // released: stands again
    EXPECT_EQ(rig.Hero->Action, ZOLT_STAND) << c.Keys;
  }
}

TEST(ZoltMovement, WalkingOnTurnsAndReleasingStops) {
  THeroRig rig = OnGround();
  rig.Frames(3, Keys("R"));
  // Two pixels a frame: 168 + 3 * 2 = 174, then 186 after six more frames, and one frame to the
  // left brings it back to 184.
  EXPECT_EQ(rig.Hero->PosX, 174.0f);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 1);
  rig.Frames(6, Keys("R"));
  EXPECT_EQ(rig.Hero->GetImageIndex(), 2);  // six frames a step
  rig.Frame(Keys("L"));
  EXPECT_EQ(rig.Hero->PosX, 184.0f);
  EXPECT_EQ(rig.Hero->Direction, 0);
  rig.Frame();
  EXPECT_EQ(rig.Hero->PosX, 184.0f);
  EXPECT_EQ(rig.Hero->VelX, 0.0f);
}

TEST(ZoltMovement, TheShootingPoseHoldsTheHeroForTenFramesOnTheGroundOnly) {
  THeroRig rig = OnGround(10, 0);
  // The pose comes without ammunition too, and the pose is all this test looks at.
  rig.State.Ammo = 0;
  rig.Frame(Keys("RF"));  // turns and starts to walk, the shot stops it
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(rig.Hero->Direction, 1);
  EXPECT_EQ(rig.Hero->PosX, 168.0f);
  // Faces the hero away from the held key, so that a turn during the pose would show.
  rig.Hero->Direction = 0;
  // The frame of the shot was the first of the ten; this loop covers the second to the ninth.
  for (int i = 2; i <= 9; ++i) {
    rig.Frame(Keys("R"));
    ASSERT_EQ(rig.Hero->Action, ZOLT_STAND) << i;
    ASSERT_EQ(rig.Hero->Direction, 0) << i;
    ASSERT_EQ(rig.Hero->GetImageIndex(), 15 + 20) << i;
    ASSERT_EQ(rig.Hero->Timer, 0) << i;  // the idle count stays at 0
  }
  rig.Frame(Keys("R"));  // the tenth frame still holds it; the pose ends with it
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(rig.Hero->Shoot, SHOOT_NONE);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 20);
  rig.Frame(Keys("R"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_WALK);
  EXPECT_EQ(rig.Hero->PosX, 170.0f);

  THeroRig air = OnGround();
  air.State.Ammo = 0;
  air.Frame(Keys("J"));
  air.Frame(Keys("F"));
  air.Frame(Keys("R"));
  EXPECT_GT(air.Hero->VelX, 0.0f);  // steering still works
  EXPECT_EQ(air.Hero->PicNum, 17);
}

TEST(ZoltMovement, PogoTakeOffSpeeds) {
  struct Case {
    const char* Keys;
    float VelY;
  };
  for (const Case& c : {Case{"P", -3.0f}, Case{"PJ", -6.0f}}) {
    THeroRig rig = OnGround();
    // The input alone, with no movement after it, shows the take-off speed before gravity touches
    // it.
    ActOnInput(*rig.Hero, Keys(c.Keys));
    EXPECT_EQ(rig.Hero->Action, ZOLT_POGO) << c.Keys;
    EXPECT_EQ(rig.Hero->VelY, c.VelY) << c.Keys;
    EXPECT_EQ(rig.Hero->VelX, 0.0f) << c.Keys;
  }
  // A bounce leaves at -3.0, or -5.0 with jump held.
  for (const Case& c : {Case{"", -3.0f}, Case{"J", -5.0f}}) {
    THeroRig rig = OnGround();
    rig.Frame(Keys("P"));
    // Do is 1 for the landing, with its own picture, and the bounce follows a frame later.
    for (int i = 0; i < 100 && rig.Hero->Do != 1; ++i) rig.Frame();
    ASSERT_EQ(rig.Hero->Do, 1);
    EXPECT_EQ(rig.Hero->GetImageIndex(), 9);
    rig.Frame();  // the bounce
    EXPECT_EQ(rig.Hero->VelY, -3.0f);
    EXPECT_EQ(rig.Hero->JumpTime, 1);
    // The bounce itself leaves at -3 in both cases; jump raises it to -5 at the next input.
    ActOnInput(*rig.Hero, Keys(c.Keys));
    EXPECT_EQ(rig.Hero->VelY, c.VelY) << c.Keys;
  }
}

TEST(ZoltMovement, PogoFromWalkingKeepsTheWalkSpeedAndAPressTurnsItOff) {
  THeroRig rig = OnGround(10, 0);
  rig.Frame(Keys("L"));
  rig.Frame(Keys("LP"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_POGO);
  EXPECT_EQ(rig.Hero->VelX, -2.0f);  // no drag on the pogo
  rig.Frame(Keys("P"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_AIR);
  EXPECT_EQ(rig.Hero->JumpAgain, 1);  // jump not held: allowed again at the end of the frame
}

TEST(ZoltMovement, PogoPressedInTheAirKeepsTheFall) {
  THeroRig rig = OnGround();
  rig.Frame(Keys("J"));
  rig.Frame();
  const float vy = rig.Hero->VelY;
  // A pogo started on the ground would take off at -3; in the air VelY must stay exactly as it
  // was.
  ActOnInput(*rig.Hero, Keys("P"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_POGO);
  EXPECT_EQ(rig.Hero->VelY, vy);
}

TEST(ZoltMovement, WalkingOffAnEdgeFallsWithoutAJumpTime) {
  TTinyLevel level(30, 12);
  // The ground ends at x 176, 8 pixels past the hero's centre, so 20 frames at two pixels each are
  // ample.
  level.Row(0, 10, 10, 1);
  THeroRig rig(std::move(level));
  rig.Place(10, 9);
  for (int i = 0; i < 20 && rig.Hero->Action != ZOLT_AIR; ++i) rig.Frame(Keys("R"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_AIR);
  // 255 is the JumpTime of a fall that did not begin with a jump.
  EXPECT_EQ(rig.Hero->JumpTime, 255);
  // Holding jump now does not take gravity off.
  const float vy = rig.Hero->VelY;
  ActOnInput(*rig.Hero, Keys("J"));
  EXPECT_EQ(rig.Hero->VelY, vy);
}

TEST(ZoltMovement, LookingDownOnAOneWayPlatformAndJumpingDropsThrough) {
  TTinyLevel level = Ground();
  level.Row(8, 12, 6, 8);  // platform top at y 96
  THeroRig rig(std::move(level));
  rig.Place(10, 5);
  rig.Frame();
  rig.Frame(Keys("D"));
  ASSERT_EQ(rig.Hero->Action, ZOLT_LOOKDOWN);
  ActOnInput(*rig.Hero, Keys("DJ"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_AIR);
  // The drop works by position: the input moves the feet from 95 to 96, past the platform's top
  // edge, so it no longer holds them.
  EXPECT_EQ(rig.Hero->PosY, 96.0f);
  EXPECT_EQ(rig.Hero->JumpTime, 255);
  // Finishes the frame that the direct ActOnInput call began, before whole frames run again.
  rig.Hero->Update();
  rig.Frames(40);
  EXPECT_EQ(rig.Hero->PosY, 159.0f);  // down on the ground

  THeroRig solid = OnGround();
  solid.Frame(Keys("D"));
  solid.Frame(Keys("DJ"));
  EXPECT_LT(solid.Hero->VelY, 0.0f);  // on solid ground it jumps
}

TEST(ZoltMovement, TheCameraGlidesTowardTheLandedHero) {
  THeroRig rig = OnGround();
  rig.Cam.SetCamY(0, true);
  rig.Frame(Keys("J"));
  for (int i = 0; i < 200 && rig.Hero->Action != ZOLT_STAND; ++i) rig.Frame();
  // The target is 159 - 120 - 31 = 8. In the landing frame the camera, which started at 0, has
  // covered one pixel of it.
  EXPECT_EQ(rig.Cam.newY2, 159 - 120 - 31);
  EXPECT_EQ(rig.Cam.ScrollY, 1);
}

}  // namespace
