/*
 * Drops a hero beside a wall and checks when it catches the edge, how long it takes to hang, and
 * how it climbs up or lets go. FallingBesideTheWall puts it in mid-fall and Hanging carries on to
 * the catch, where the later tests begin. From there Do tells the stage: 1 catching, 2 hanging, 3
 * climbing.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/world/hero/hero_rig.h"

namespace {

// Ground in row 10; a wall in column 12 (x 192-207) from row 7 (top y 112)
// down, and its mirror in column 8 (x 128-143) for a hero facing left.
TTinyLevel Walls() {
  TTinyLevel level(30, 12);
  level.Row(0, 29, 10, 1).Column(12, 7, 9, 1).Column(8, 7, 9, 1);
  return level;
}

// A hero falling beside the right wall, feet in row 8.
THeroRig FallingBesideTheWall(TTinyLevel level, int direction = 1) {
  THeroRig rig(std::move(level));
  rig.Place(10, 9, direction);
  rig.Frame();
  // The fall is set by hand after the frame on the ground, so that frame cannot change it. Row 8
  // spans y 128 to 143, and a fall of 0.5 from 130.3 stays inside it.
  rig.Hero->Action = ZOLT_AIR;
  rig.Hero->PosX = direction == 1 ? 183.5f : 151.5f;
  rig.Hero->PosY = 130.3f;
  rig.Hero->VelY = 0.5f;
  rig.Hero->JumpTime = 20;
  return rig;
}

TEST(ZoltLedge, CaughtOnlyFacingItWithTheInputHeldFallingAtASolidTileWithRoomAbove) {
  struct Case {
    const char* Name;
    int Direction;
    const char* Keys;
    float VelY;
    int LedgeCollision;  // the tile at the wall's top
    int Above;           // the tile above it
    bool Caught;
  };
  // Each row that is not caught differs from the first in one thing only, so a failure names the
  // condition that broke.
  const Case cases[] = {
      {"facing right, right held", 1, "R", 0.5f, 1, 0, true},
      {"facing left, left held", 0, "L", 0.5f, 1, 0, true},
      {"nothing held", 1, "", 0.5f, 1, 0, false},
      {"the other way held", 1, "L", 0.5f, 1, 0, false},
      {"rising", 1, "R", -2.0f, 1, 0, false},
      {"one-way platform", 1, "R", 0.5f, 8, 0, false},
      {"slope", 1, "R", 0.5f, 2, 0, false},
      {"no room above", 1, "R", 0.5f, 1, 1, false},
  };
  for (const Case& c : cases) {
    TTinyLevel level = Walls();
    const int col = c.Direction == 1 ? 12 : 8;
    level.Collision(col, 7, c.LedgeCollision).Collision(col, 6, c.Above);
    THeroRig rig = FallingBesideTheWall(std::move(level), c.Direction);
    rig.Hero->VelY = c.VelY;
    rig.Frame(Keys(c.Keys));
    EXPECT_EQ(rig.Hero->Action == ZOLT_LEDGE, c.Caught) << c.Name;
    if (c.Caught) {
      // Feet on the bottom row of their tile row, body centred in its column.
      EXPECT_FLOAT_EQ(rig.Hero->PosY, 143.0f) << c.Name;
      // The column next to the wall is 11 on the right and 9 on the left: 11 * 16 + 8 = 184 and 9
      // * 16 + 8 = 152.
      EXPECT_FLOAT_EQ(rig.Hero->PosX, c.Direction == 1 ? 184.0f : 152.0f) << c.Name;
      EXPECT_EQ(rig.Hero->Do, 1) << c.Name;
      rig.Frame();
      EXPECT_EQ(rig.Hero->GetImageIndex(), c.Direction == 1 ? 10 : 30) << c.Name;
    }
  }
}

// Returns in stage 1, so a caller needs twelve more frames before the hero takes input. The check
// is an EXPECT because an ASSERT cannot be used in a function that returns a value.
THeroRig Hanging() {
  THeroRig rig = FallingBesideTheWall(Walls());
  rig.Frame(Keys("R"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_LEDGE);
  return rig;
}

TEST(ZoltLedge, CatchingTakesTwelveFramesThenTheHeroHangsWithoutFalling) {
  THeroRig rig = Hanging();
  for (int i = 1; i < 12; ++i) {
    rig.Frame(Keys("R"));  // ignored while catching
    ASSERT_EQ(rig.Hero->Do, 1) << i;
  }
  // The twelfth frame goes without input, since right would start the climb once the hero hangs.
  rig.Frame();
  EXPECT_EQ(rig.Hero->Do, 2);
  const float y = rig.Hero->PosY;
  rig.Frames(100);
  EXPECT_EQ(rig.Hero->Action, ZOLT_LEDGE);
  EXPECT_EQ(rig.Hero->PosY, y);
}

TEST(ZoltLedge, WhatTheInputsDoWhileHanging) {
  struct Case {
    const char* Keys;
    int Action;
    int Do;
    float VelX;
  };
  const Case cases[] = {
      {"R", ZOLT_LEDGE, 3, 0.0f},  // toward the wall: climb
      {"U", ZOLT_LEDGE, 3, 0.0f},  {"L", ZOLT_AIR, 0, -0.25f},   // away: let go
      {"D", ZOLT_AIR, 0, 0.0f},    {"J", ZOLT_LEDGE, 2, 0.0f},  {"P", ZOLT_LEDGE, 2, 0.0f},
      {"F", ZOLT_LEDGE, 2, 0.0f},
  };
  for (const Case& c : cases) {
    THeroRig rig = Hanging();
    rig.Frames(12);
    ASSERT_EQ(rig.Hero->Do, 2);
    // Cleared so that any speed found afterwards comes from the key. Only the input is fed,
    // without Update, so no movement or gravity mixes in.
    rig.Hero->VelX = 0;
    ActOnInput(*rig.Hero, Keys(c.Keys));
    EXPECT_EQ(rig.Hero->Action, c.Action) << c.Keys;
    EXPECT_EQ(rig.Hero->Do, c.Do) << c.Keys;
    EXPECT_EQ(rig.Hero->VelX, c.VelX) << c.Keys;
    EXPECT_EQ(rig.Hero->Shoot, SHOOT_NONE) << c.Keys;
  }
}

TEST(ZoltLedge, ClimbingUpRaisesThirtyTwoAtFrame24AndStepsSixteenForwardAt32) {
  THeroRig rig = Hanging();
  rig.Frames(12);
  std::vector<int> pictures;
  // The frame with right counts as 1, so the move up by 32 (143 to 111) shows at frame 25 and the
  // step of 16 (184 to 200) at frame 33. Pictures are stored from index 0, so indices 8, 16 and 24
  // are frames 9, 17 and 25, where the picture changes.
  for (int frame = 1; frame <= 33; ++frame) {
    rig.Frame(frame == 1 ? Keys("R") : TGameInput());
    pictures.push_back(rig.Hero->GetImageIndex());
    if (frame < 25) {
      ASSERT_FLOAT_EQ(rig.Hero->PosY, 143.0f) << frame;
    }
    if (frame >= 25 && frame < 33) {
      ASSERT_FLOAT_EQ(rig.Hero->PosY, 111.0f) << frame;
      ASSERT_FLOAT_EQ(rig.Hero->PosX, 184.0f) << frame;
    }
  }
  EXPECT_EQ(pictures[0], 11);
  EXPECT_EQ(pictures[8], 12);
  EXPECT_EQ(pictures[16], 13);
  EXPECT_EQ(pictures[24], 14);
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_FLOAT_EQ(rig.Hero->PosX, 200.0f);
  EXPECT_FLOAT_EQ(rig.Hero->PosY, 111.0f);  // on the caught tile
  // This comes to -40, so newY2 is not held to the level's top at 0.
  EXPECT_EQ(rig.Cam.newY2, 111 - 120 - 31);
  rig.Frames(5);
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_FLOAT_EQ(rig.Hero->PosY, 111.0f);
}

}  // namespace
