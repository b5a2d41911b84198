/*
 * Puts a hero on a small made-up level, feeds it key strings and checks what firing does to its
 * action, pose, timer, ammunition and object list. Some tests run whole frames through the rig,
 * others call ActOnInput alone to see the effect of the input by itself. The tests that look at
 * the shot object depend on the factory knowing class 300 and are skipped when it returns null.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/world/hero/hero_rig.h"
#include "world/objects/object_factory.h"

namespace {

// 30 x 12 cells, ground in row 10; the hero at x 168 on y 159.
THeroRig Rig(int direction = 1) {
  // Cell (10, 9) puts the hero at 10 * 16 + 8 = 168 and 9 * 16 + 15 = 159, one pixel above the
  // ground, whose top is at 160. One frame has already run when a test gets the rig.
  TTinyLevel level(30, 12);
  level.Row(0, 29, 10, 1);
  THeroRig rig(std::move(level));
  rig.Place(10, 9, direction);
  rig.Frame();
  return rig;
}

TEST(ZoltShooting, EveryPressUsesAShotWhileAmmunitionLastsAndNeverGoesBelowZero) {
  THeroRig rig = Rig();
  rig.State.Ammo = 2;
  rig.Frame(Keys("F"));
  EXPECT_EQ(rig.State.Ammo, 1);
  rig.Frame(Keys("F"));  // the pose does not block the next shot
  EXPECT_EQ(rig.State.Ammo, 0);
  rig.Frame(Keys("F"));
  EXPECT_EQ(rig.State.Ammo, 0);
  // The third press found no ammunition, yet the hero still takes the firing pose: running empty
  // stops the count at 0, not the pose.
  EXPECT_EQ(rig.Hero->Shoot, SHOOT_FORWARD);
  EXPECT_EQ(rig.Hero->ShootTimer, 9);
}

TEST(ZoltShooting, WhatAShotDoesToTheHerosState) {
  struct Case {
    const char* Name;
    int Action;  // set before the frame
    const char* Keys;
    int Ammo;
    int ActionAfter;
    int TimerAfter;
    int ShootAfter;
    int AmmoAfter;
  };
  const Case cases[] = {
      {"walking, forward", ZOLT_WALK, "RF", 5, ZOLT_STAND, 0, SHOOT_FORWARD, 4},
      {"walking, forward, empty", ZOLT_WALK, "RF", 0, ZOLT_STAND, 0, SHOOT_FORWARD, 0},
      {"walking, up", ZOLT_WALK, "RUF", 5, ZOLT_STAND, 0, SHOOT_UP, 4},
      {"walking, up, empty: timer kept", ZOLT_WALK, "RUF", 0, ZOLT_STAND, 7, SHOOT_UP, 0},
      {"shrugging, forward", ZOLT_SHRUG, "F", 5, ZOLT_STAND, 0, SHOOT_FORWARD, 4},
      {"pogo ends", ZOLT_POGO, "F", 5, ZOLT_AIR, 7, SHOOT_FORWARD, 4},
      {"pogo ends, empty", ZOLT_POGO, "F", 0, ZOLT_AIR, 7, SHOOT_FORWARD, 0},
      {"down in the air", ZOLT_AIR, "DF", 5, ZOLT_AIR, 7, SHOOT_DOWN, 4},
      {"down on the ground looks down and cannot fire", ZOLT_STAND, "DF", 5, ZOLT_LOOKDOWN, 0, SHOOT_NONE, 5},
      {"looking up fires up", ZOLT_LOOKUP, "UF", 5, ZOLT_LOOKUP, 7, SHOOT_UP, 4},
      {"on a ledge nothing", ZOLT_LEDGE, "F", 5, ZOLT_LEDGE, 7, SHOOT_NONE, 5},
  };
  for (const Case& c : cases) {
    THeroRig rig = Rig();
    rig.State.Ammo = static_cast<uint8_t>(c.Ammo);
    rig.Hero->Action = c.Action;
    rig.Hero->Do = c.Action == ZOLT_POGO ? 2 : 0;
    // The 7 is a marker: a Timer of 0 afterwards means the change of action restarted it, and 7
    // means it was left alone. Walking, up and empty is the odd case, where the action becomes
    // ZOLT_STAND but the 7 stays.
    rig.Hero->Timer = 7;
    ActOnInput(*rig.Hero, Keys(c.Keys));
    EXPECT_EQ(rig.Hero->Action, c.ActionAfter) << c.Name;
    EXPECT_EQ(rig.Hero->Timer, c.TimerAfter) << c.Name;
    EXPECT_EQ(rig.Hero->Shoot, c.ShootAfter) << c.Name;
    EXPECT_EQ(rig.State.Ammo, c.AmmoAfter) << c.Name;
    if (c.Action == ZOLT_POGO) {
      EXPECT_EQ(rig.Hero->Do, 0) << c.Name;
    }
  }
}

TEST(ZoltShooting, AShotUsesAmmunitionAndJoinsTheObjectList) {
  // The shot comes from the factory; without a shot class only the
  // ammunition goes.
  THeroRig rig = Rig();
  rig.State.Ammo = 3;
  rig.Frame(Keys("F"));
  EXPECT_EQ(rig.State.Ammo, 2);
  EXPECT_EQ(rig.Objects.Count(), CreateObjectByClassID(300) ? 1u : 0u);
}

TEST(ZoltShooting, ShotsStartWhereTheTableSays) {
  if (!CreateObjectByClassID(300)) GTEST_SKIP() << "no shot class yet";
  struct Case {
    const char* Name;
    int Direction;
    bool InAir;
    const char* Keys;
    int ShotDirection;
    float VelX, VelY;
    float PosX, PosY;  // relative to the hero's X, Y
  };
  // With the hero at (168, 159), the shot to the right appears at (188, 147): five steps of its
  // speed 4 make the 20. The one from the air is fired at y 100 and so starts at 108.
  const Case cases[] = {
      {"up", 1, false, "UF", 2, 0.0f, -4.0f, -1.0f, -32.0f},
      {"forward right, pushed five steps", 1, false, "F", 1, 4.0f, 0.0f, 20.0f, -12.0f},
      {"forward left", 0, false, "F", 0, -4.0f, 0.0f, -20.0f, -12.0f},
      {"down from the air", 1, true, "DF", 3, 0.0f, 4.0f, -1.0f, 8.0f},
  };
  for (const Case& c : cases) {
    THeroRig rig = Rig(c.Direction);
    if (c.InAir) {
      rig.Hero->Action = ZOLT_AIR;
      rig.Hero->PosY = 100.0f;
    }
    rig.State.Ammo = 5;
    // Taken before the input is handled, so that the offsets are measured from where the hero
    // stood when the key came.
    const int x = static_cast<int>(rig.Hero->PosX), y = static_cast<int>(rig.Hero->PosY);
    ActOnInput(*rig.Hero, Keys(c.Keys));
    ASSERT_EQ(rig.Objects.Count(), 1u) << c.Name;
    auto shot = std::dynamic_pointer_cast<TActor>(rig.Objects.At(0));
    ASSERT_NE(shot, nullptr) << c.Name;
    EXPECT_EQ(shot->ClassID, 300) << c.Name;
    EXPECT_EQ(shot->Direction, c.ShotDirection) << c.Name;
    EXPECT_EQ(shot->VelX, c.VelX) << c.Name;
    EXPECT_EQ(shot->VelY, c.VelY) << c.Name;
    EXPECT_EQ(shot->PosX, x + c.PosX) << c.Name;
    EXPECT_EQ(shot->PosY, y + c.PosY) << c.Name;
    EXPECT_EQ(shot->Map, rig.Level.get()) << c.Name;
    EXPECT_EQ(shot->Cam, &rig.Cam) << c.Name;
  }
}

TEST(ZoltShooting, AForwardShotIsNotPushedIntoAWall) {
  if (!CreateObjectByClassID(300)) GTEST_SKIP() << "no shot class yet";
  TTinyLevel level(30, 12);
  level.Row(0, 29, 10, 1).Column(11, 0, 9, 1);  // a wall from x 176
  THeroRig rig(std::move(level));
  rig.Place(10, 9);
  rig.Frame();
  ActOnInput(*rig.Hero, Keys("F"));
  ASSERT_EQ(rig.Objects.Count(), 1u);
  auto shot = std::dynamic_pointer_cast<TActor>(rig.Objects.At(0));
  ASSERT_NE(shot, nullptr);
  // On open ground the shot would start at 168 + 20 = 188, inside the wall's column of 176 to 191.
  // The push has to end before it reaches 176.
  EXPECT_LT(shot->PosX, 176.0f);
}

}  // namespace
