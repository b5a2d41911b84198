/*
 * Checks how an AI actor turns, faces the hero and dies stunned. The subclass overrides the
 * behaviour hooks with empty bodies, so the actor changes only through the calls a test makes
 * itself.
 */
#include <gtest/gtest.h>

#include "tests/support/tiny_level.h"
#include "world/ai_actor.h"
#include "world/object_list.h"

namespace {

class TTestEnemy : public TAIActor {
 public:
  TTestEnemy() {
    ClassID = 13;
    BlockX = 4;
    BlockY = 16;
  }
  void LoadSounds() override {}
  void LoadSprites() override {}
  void CollideWith(TPhysicsObject&) override {}
  void Hurt(int) override {}
  void Act() override {}
};

TEST(AIActor, TurnReversesDirectionAndSpeed) {
  TTestEnemy e;
  e.Direction = 1;
  e.VelX = 1.5f;
  e.Turn();
  EXPECT_EQ(e.Direction, 0);
  EXPECT_EQ(e.VelX, -1.5f);
  e.Turn();
  EXPECT_EQ(e.Direction, 1);
  EXPECT_EQ(e.VelX, 1.5f);
  e.Direction = 7;  // any facing but left turns left
  e.Turn();
  EXPECT_EQ(e.Direction, 0);
  EXPECT_EQ(e.VelX, -1.5f);
}

TEST(AIActor, FacePlayerLooksAtTheHerosPosition) {
  TTinyLevel level(4, 4);
  level->ZoltX = 50;
  TTestEnemy e;
  e.Init(level.get(), nullptr, nullptr, nullptr, nullptr);
  // Half a pixel to the right of the hero is enough to face left; at the same x the actor faces
  // right.
  e.PosX = 50.5f;
  e.FacePlayer();
  EXPECT_EQ(e.Direction, 0);
  e.PosX = 50.0f;
  e.FacePlayer();
  EXPECT_EQ(e.Direction, 1);
}

TEST(AIActor, StunDeathHopsAndSettles) {
  TTinyLevel level(10, 6);
  // Row 4 begins at y 64, so feet at y 63 stand on it.
  level.Row(0, 9, 4, 1);
  TObjectList list;
  auto e = std::make_shared<TTestEnemy>();
  e->Init(level.get(), nullptr, nullptr, nullptr, &list);
  list.Add(e);
  e->X = 40;
  e->Y = 63;
  e->Prep();
  e->VelX = 1.0f;
  e->Die();
  EXPECT_EQ(e->Action, 6);
  EXPECT_EQ(e->Do, 1);
  EXPECT_LT(e->PosY, 63.0f);  // thrown up
  EXPECT_EQ(e->Timer, 1);
  // Do stays 1 during the hop and drops to 0 on landing; the limit ends the loop if it never
  // lands.
  for (int i = 0; i < 100 && e->Do == 1; ++i) e->Die();
  EXPECT_EQ(e->Do, 0);
  EXPECT_EQ(e->Action, 6);
  EXPECT_EQ(e->PosY, 63.0f);
  EXPECT_TRUE(e->BlockedDown(false));
}

}  // namespace
