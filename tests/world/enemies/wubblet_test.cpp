/*
 * Checks how wubblets, classes 10 to 13, push the hero, turn at walls and ledges, settle on the
 * ground and leave a level that has none below them. The push tests call CollideWith directly on a
 * hero that records what it is told; the walking and falling tests run whole rig frames and look
 * at position, direction and action afterwards.
 */
#include <gtest/gtest.h>

#include "tests/world/enemies/enemy_rig.h"
#include "world/enemies/wubblet.h"

namespace {

TEST(Wubblet, PushesTheHeroAwayFromItsSide) {
  struct Case {
    float heroX;
    const char* push;
  } cases[] = {
      {170.0f, "PushRight"},  // the hero on its right
      {168.9f, "PushRight"},  // the hero's integer position equals its PosX
      {167.0f, "PushLeft"},
      {160.0f, "PushLeft"},
  };
  // The hero's position is cut to an integer before it is compared with 168: 168.9 becomes 168,
  // which is not less, so the push goes right, while 167 goes left.
  for (const Case& c : cases) {
    TEnemyRig rig(FlatGround());
    auto w = rig.Place(13, 10, 5);  // X 168
    auto hero = rig.PlaceHero(c.heroX, 95.0f);
    w->CollideWith(*hero);
    EXPECT_EQ(hero->Got, std::vector<std::string>{c.push}) << c.heroX;
  }
}

TEST(Wubblet, StunnedWubbletNoLongerPushesAndTheDoubleIsNeverPushed) {
  TEnemyRig rig(FlatGround());
  auto w = rig.Place(12, 10, 5);
  auto hero = rig.PlaceHero(170.0f, 95.0f);
  w->Hurt(1);
  EXPECT_EQ(w->Action, 6);
  w->CollideWith(*hero);
  EXPECT_TRUE(hero->Got.empty());

  auto fresh = rig.Place(10, 10, 5);
  hero->ClassID = 6;  // the hero double
  fresh->CollideWith(*hero);
  EXPECT_TRUE(hero->Got.empty());
}

TEST(Wubblet, WalksAPlatformEndToEndWithoutFalling) {
  // Ground only under columns 10 to 19.
  TTinyLevel level(40, 8);
  level.Row(10, 19, 6, 1);
  TEnemyRig rig(std::move(level));
  auto w = rig.Place(11, 15, 5, 1);
  int turns = 0, lastDirection = w->Direction;
  for (int f = 0; f < 400; ++f) {
    rig.Frame();
    ASSERT_TRUE(w->BlockedDown(false)) << "frame " << f;
    // Columns 10 to 19 span pixels 160 to 319.
    ASSERT_GE(w->GetPosX(), 160);
    ASSERT_LT(w->GetPosX(), 320);
    if (w->Direction != lastDirection) ++turns, lastDirection = w->Direction;
  }
  EXPECT_GE(turns, 4);
  EXPECT_EQ(w->Action, 1);
}

TEST(Wubblet, TurnsAtAWall) {
  TTinyLevel level = FlatGround();
  level.Column(14, 0, 5, 1);
  TEnemyRig rig(std::move(level));
  auto w = rig.Place(13, 12, 5, 1);
  for (int f = 0; f < 30 && w->Direction == 1; ++f) rig.Frame();
  EXPECT_EQ(w->Direction, 0);
  // The wall starts at pixel 224, so the bound of 226 lets GetPosX reach 217 at most.
  EXPECT_LE(w->GetPosX() + 8 + 1, 14 * 16 + 2);  // never deeper than one step into it
}

TEST(Wubblet, PlacedInTheAirDropsOntoTheGroundAtOnce) {
  TEnemyRig rig(FlatGround());
  auto w = rig.Place(13, 10, 1);  // four cells above the ground
  rig.Frame();
  EXPECT_EQ(w->Action, 1);
  EXPECT_EQ(w->PosY, 95.0f);
  EXPECT_TRUE(w->BlockedDown(false));
}

TEST(Wubblet, WithNoGroundBelowFallsOutOfTheLevelAndIsRemoved) {
  TTinyLevel level = FlatGround();
  level.Row(0, 39, 6, 0).Row(0, 5, 6, 1);
  TEnemyRig rig(std::move(level));
  auto w = rig.Place(13, 20, 2);
  rig.Frame();  // the drop finds nothing down to the bottom edge
  EXPECT_EQ(w->Action, 2);
  EXPECT_LT(w->PosY, 8 * 16.0f);
  int frames = 1;
  while (rig.Objects.Contains(w.get()) && frames < 200) rig.Frame(), ++frames;
  EXPECT_FALSE(rig.Objects.Contains(w.get()));
  // The level is 128 pixels high, so the wubblet is not let go at the bottom edge but only beyond
  // 228.
  EXPECT_GT(w->PosY, 8 * 16.0f + 100);
}

}  // namespace
