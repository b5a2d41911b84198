#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/startup/config.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tiny_level.h"
#include "tests/world/objects/test_objects.h"
#include "world/objects/movement_warning.h"

namespace {

// An actor 8 pixels wide and 16 high; counts the vertical tile tests.
class TWalker : public TTestActor {
 public:
  TWalker(TLevelMap* map, float x, float y) {
    Init(map, nullptr, nullptr, nullptr, nullptr);
    BlockX = 4;
    BlockY = 16;
    X = static_cast<int>(x);
    Y = static_cast<int>(y);
    Prep();
    PosX = x;
    PosY = y;
  }
  bool BlockedDown(bool ignore) override {
    ++DownTests;
    return TTestActor::BlockedDown(ignore);
  }
  bool BlockedUp(bool ignore) override {
    ++UpTests;
    return TTestActor::BlockedUp(ignore);
  }
  int DownTests = 0, UpTests = 0;
};

// 10 x 6 cells with solid ground in row 4 (its top at y 64).
TTinyLevel Ground() {
  TTinyLevel level(10, 6);
  level.Row(0, 9, 4, 1);
  return level;
}

TEST(ActorMovement, WalkOnFlatGround) {
  TTinyLevel level = Ground();
  TWalker a(level.get(), 40, 63);
  a.Walk();
  EXPECT_EQ(a.PosX, 42.0f);
  EXPECT_EQ(a.PosY, 63.0f);
  EXPECT_EQ(a.Action, 1);
  a.Direction = 5;  // no facing: no step
  a.Walk();
  EXPECT_EQ(a.VelX, -2.0f);
  EXPECT_EQ(a.PosX, 42.0f);
}

TEST(ActorMovement, WalkIntoAWallStopsTouchingIt) {
  TTinyLevel level = Ground();
  level.Column(5, 0, 3, 1);  // columns 80-95
  TWalker a(level.get(), 70, 63);
  for (int i = 0; i < 3; ++i) a.Walk();
  EXPECT_EQ(a.PosX, 76.0f);  // right column 81: inside the wall now
  EXPECT_EQ(a.Action, 1);
  a.Walk();  // the wall is seen before the step and resolved
  EXPECT_EQ(a.PosX, 75.0f);
  EXPECT_EQ(a.Action, 0);
  EXPECT_EQ(a.VelX, 0.0f);
  EXPECT_TRUE(a.BlockedRight());
  a.Walk();
  EXPECT_EQ(a.PosX, 75.0f);
}

TEST(ActorMovement, WalkOffALedgeStartsFalling) {
  TTinyLevel level(10, 6);
  level.Row(0, 4, 4, 1);
  TWalker a(level.get(), 76, 63);
  a.Walk();
  EXPECT_EQ(a.Action, 1);
  a.Walk();  // x 80: nothing under the feet within half a tile
  EXPECT_EQ(a.PosX, 80.0f);
  EXPECT_EQ(a.PosY, 63.0f);
  EXPECT_EQ(a.Action, 2);
  EXPECT_EQ(a.VelY, 0.0f);
  EXPECT_EQ(a.Timer, 0);
}

TEST(ActorMovement, WalkUpAGentleSlope) {
  // Ground at 64, then slopes rising to the right (types 4, 5) up to a floor at 48.
  TTinyLevel level = Ground();
  level.Collision(4, 3, 4).Collision(5, 3, 5).Row(6, 9, 3, 1);
  TWalker a(level.get(), 60, 63);
  for (int x = 62; x <= 100; x += 2) {
    a.Walk();
    ASSERT_EQ(a.PosX, static_cast<float>(x));
    const int g = x % 16;
    float y = 63;
    if (x >= 64 && x < 80) y = 55 + (15 - g) / 2;
    else if (x >= 80 && x < 96) y = 47 + (15 - g) / 2;
    else if (x >= 96) y = 47;
    EXPECT_EQ(a.PosY, y) << "x " << x;
    EXPECT_EQ(a.Action, 1) << "x " << x;
  }
}

TEST(ActorMovement, WalkDownAGentleSlope) {
  TTinyLevel level(10, 6);
  level.Row(0, 3, 3, 1).Collision(4, 3, 2).Collision(5, 3, 3).Row(6, 9, 4, 1);
  TWalker a(level.get(), 62, 47);
  for (int x = 64; x <= 98; x += 2) {
    a.Walk();
    const int g = x % 16;
    float y = 63;
    if (x < 80) y = 47 + g / 2;
    else if (x < 96) y = 55 + g / 2;
    EXPECT_EQ(a.PosY, y) << "x " << x;
  }
}

TEST(ActorMovement, PlaceOnGroundLooksHalfADefaultTileAwayAndRefusesBigSteps) {
  struct TCase {
    int SolidRow;  // the solid cell (2, SolidRow)
    float Y;
    float Result;
  };
  const TCase cases[] = {
      // Cell (2, 2) empty, solid below it: from h 8 on the floor below is found.
      {3, 40, 47}, {3, 39, 39}, {3, 46.5f, 47},
      // Inside a solid cell the bottom row goes on top of it, unless that is
      // more than half a tile up.
      {2, 39, 31}, {2, 40, 40}, {2, 44, 44},
  };
  for (const TCase& t : cases) {
    TTinyLevel level(5, 5);
    level.Collision(2, t.SolidRow, 1);
    TWalker a(level.get(), 40, t.Y);
    a.PlaceOnGround();
    EXPECT_EQ(a.PosY, t.Result) << t.SolidRow << " " << t.Y;
  }
}

TEST(ActorMovement, AirMoveSubSteps) {
  TTinyLevel level(10, 10);  // open air
  TWalker a(level.get(), 40.0f, 40.0f);
  a.VelX = 0.5f;
  a.VelY = 4.9f;
  a.AirMove();
  EXPECT_EQ(a.VelY, 5.0f);  // the fall-speed limit
  EXPECT_EQ(a.DownTests, 12);  // six sub-steps, two floor tests each
  EXPECT_EQ(a.UpTests, 0);
  float x = 40.0f, y = 40.0f;
  for (int i = 0; i < 6; ++i) {
    x += 0.5f / 6.0f;
    y += 5.0f / 6.0f;
  }
  EXPECT_EQ(a.PosX, x);  // in single precision, step by step
  EXPECT_EQ(a.PosY, y);
  EXPECT_EQ(a.Direction, 1);
  EXPECT_EQ(a.Action, 0);  // Jump sets 2; AirMove alone leaves it
}

TEST(ActorMovement, AirMoveAtHugeSpeedStillMoves) {
  TTinyLevel level(10, 10);
  TWalker a(level.get(), 40.0f, 40.0f);
  a.Gravity = 0;
  a.VelX = 255.0f;  // 256 sub-steps kept to 8 bits is 0: at least one is made
  a.AirMove();
  EXPECT_EQ(a.PosX, 295.0f);
  EXPECT_EQ(a.Direction, 1);
}

TEST(ActorMovement, AirMoveEndsAtACeilingInTheFirstSubStep) {
  TTinyLevel level(10, 10);
  level.Collision(2, 1, 1);  // lowest solid row 31
  TWalker a(level.get(), 40.0f, 48.0f);  // head point at y 32
  a.VelX = 0.5f;
  a.VelY = -4.0f;
  a.AirMove();  // -3.825 after gravity: four sub-steps planned
  EXPECT_EQ(a.PosY, 47.0f);  // touching: the head point is solid
  EXPECT_TRUE(a.BlockedUp(false));
  EXPECT_EQ(a.VelY, 0.0f);
  EXPECT_EQ(a.PosX, 40.125f);  // one sub-step of a quarter of 0.5
}

TEST(ActorMovement, AirMoveLandsOnTheGround) {
  TTinyLevel level = Ground();
  TWalker a(level.get(), 40.0f, 60.0f);
  a.Action = 2;
  a.VelY = 3.0f;
  for (int i = 0; i < 3 && a.Action == 2; ++i) a.Jump();
  EXPECT_EQ(a.Action, 0);
  EXPECT_EQ(a.PosY, 63.0f);
  EXPECT_EQ(a.VelY, 0.0f);
  // Standing on the ground, the first sub-step lands again.
  a.Action = 2;
  a.VelX = 2.0f;
  a.Jump();
  EXPECT_EQ(a.PosY, 63.0f);
  EXPECT_EQ(a.Action, 0);
}

TEST(ActorMovement, IsOverPoleLooksJustAboveTheHead) {
  TTinyLevel level(5, 5);
  level.TileType(2, 1, 4);
  TWalker a(level.get(), 40.0f, 47.0f);  // head point y 31: cell row 1
  EXPECT_TRUE(a.IsOverPole());
  a.PosY = 48.0f;
  EXPECT_FALSE(a.IsOverPole());
}

TEST(ActorMovement, PushedFarByAResolutionLoopIsReported) {
  // A wall three cells thick in row 0; the actor stands in it facing right.
  TTinyLevel level(10, 3);
  level.Row(2, 4, 0, 1);
  level->Title = "Cave";
  level->Tileset = "rock";
  for (auto [x, warned] : {std::pair{44.0f, true}, {33.0f, false}}) {
    TScratchDir dir(true);
    dir.Write("log.txt", "");
    TWalker a(level.get(), x, 15.0f);
    a.BlockX = 7;
    a.VelX = 2.0f;
    testing::internal::CaptureStdout();
    a.GroundMove();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(a.PosX, 24.0f) << x;  // out to the left, the nearer side
    EXPECT_EQ(out == "WARNING: BAD MOVEMENT!\n", warned) << x << ": " << out;
    const std::string log = dir.Read("log.txt");
    if (warned) {
      EXPECT_EQ(log,
                "\r\nWARNING: bad movement in GroundMove() detected.\r\n"
                "Starting at (44.0000000, 15.0000000) with a speed value of 2.00000000\r\n"
                "Ending at (24.0000000, 15.0000000)\r\n"
                "Map was \"Cave\", TileSet was \"rock\"\r\n"
                "Actor's ClassID was 3\r\n\r\n");
    } else {
      EXPECT_EQ(log, "") << x;
    }
  }
}

TEST(ActorMovement, MovementWarningLines) {
  TMovementWarning w;
  w.StartX = 44;
  w.StartY = 15;
  w.StartVelX = 2;
  w.EndX = 24;
  w.EndY = 15;
  w.MapTitle = "Cave";
  w.TileSet = "rock";
  w.ClassID = 3;
  const std::vector<std::string> ground = {
      "",
      "WARNING: bad movement in GroundMove() detected.",
      "Starting at (44.0000000, 15.0000000) with a speed value of 2.00000000",
      "Ending at (24.0000000, 15.0000000)",
      "Map was \"Cave\", TileSet was \"rock\"",
      "Actor's ClassID was 3",
      "",
  };
  EXPECT_EQ(MovementWarningLines(w), ground);
  w.Air = true;
  w.StartVelY = -0.5f;
  EXPECT_EQ(MovementWarningLines(w)[1], "WARNING: bad movement in AirMove() detected.");
  EXPECT_EQ(MovementWarningLines(w)[2],
            "Starting at (44.0000000, 15.0000000) with a speed vector of (2.00000000, -0.500000000)");
}

TEST(ActorMovement, StandAndTheHooks) {
  TTestActor a;
  a.Action = 2, a.PicNum = 4, a.VelX = 1, a.VelY = 2, a.Timer = 9;
  a.Stand();
  EXPECT_EQ(a.Action, 0);
  EXPECT_EQ(a.PicNum, 0);
  EXPECT_EQ(a.VelX, 0.0f);
  EXPECT_EQ(a.VelY, 0.0f);
  EXPECT_EQ(a.Timer, 0);
  a.VelY = -3, a.Timer = 5;
  a.HitCeiling();
  EXPECT_EQ(a.VelY, 0.0f);
  EXPECT_EQ(a.Timer, 0);
  a.VelY = 3, a.Timer = 5;
  a.StartFalling();
  EXPECT_EQ(a.Action, 2);
  EXPECT_EQ(a.VelY, 0.0f);
}

}  // namespace
