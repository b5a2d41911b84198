/*
 * Runs the enemy of class 3 on flat ground through falling, kicking and turning at a wall. Action
 * is 1 while it walks, 2 while it falls and 6 once it is hurt.
 */
#include <gtest/gtest.h>

#include "tests/world/enemies/enemy_rig.h"

namespace {

TEST(Clone, WalksOffALedgeFallsLandsAndWalksOn) {
  // A step down: ground under columns 0-19 in row 4, under everything in row 6.
  TTinyLevel level = FlatGround();
  level.Row(0, 19, 4, 1);
  TEnemyRig rig(std::move(level));
  auto clone = rig.Place(3, 17, 3, 1);
  bool fell = false;
  // From x 280 at 2 pixels a frame, the ledge at 320 is about 20 frames away, so 60 leave time to
  // land.
  for (int f = 0; f < 60; ++f) {
    rig.Frame();
    if (clone->Action == 2) fell = true;
    if (fell && clone->Action == 1) break;
  }
  EXPECT_TRUE(fell);
  EXPECT_EQ(clone->Action, 1);
  EXPECT_EQ(clone->Direction, 1);
  EXPECT_EQ(clone->PosY, 95.0f);
  const float x = clone->PosX;
  rig.Frame();
  EXPECT_EQ(clone->PosX, x + 2.0f);
}

TEST(Clone, KicksTheHeroAwayEvenWhileFlyingOff) {
  TEnemyRig rig(FlatGround());
  auto clone = rig.Place(3, 10, 5);  // X 168
  auto hero = rig.PlaceHero(175.0f, 95.0f);
  clone->CollideWith(*hero);
  // The hero is now left of the clone at 168, so the kick goes left.
  hero->PosX = 160.0f;
  clone->CollideWith(*hero);
  clone->Hurt(1);
  ASSERT_EQ(clone->Action, 6);
  clone->CollideWith(*hero);
  EXPECT_EQ(hero->Got, (std::vector<std::string>{"KickRight", "KickLeft", "KickLeft"}));
}

TEST(Clone, TurnsAtAWallOnlyOnTheGround) {
  TTinyLevel level = FlatGround();
  level.Column(14, 0, 5, 1);
  TEnemyRig rig(std::move(level));
  auto clone = rig.Place(3, 13, 5, 1);
  clone->PosX = 224.0f - 8.0f;  // its right column touches the wall
  clone->PosY = 80.0f;          // in the air beside it
  clone->Action = 2;
  rig.Frame();
  EXPECT_EQ(clone->Direction, 1);
  for (int f = 0; f < 20 && clone->Action == 2; ++f) rig.Frame();
  // The turn may need one more frame after the landing.
  rig.Frame();
  EXPECT_EQ(clone->Direction, 0);
}

}  // namespace
