#include <gtest/gtest.h>

#include "tests/world/enemies/enemy_rig.h"

namespace {

// Hits of one point until the enemy is stunned or flies off; 0 when ten hits
// do not.
int HitsToDown(int classID) {
  TEnemyRig rig(FlatGround());
  auto enemy = rig.Place(classID, 10, 5);
  if (!enemy) return -1;
  rig.Frame();
  for (int hits = 1; hits <= 10; ++hits) {
    enemy->Hurt(1);
    if (enemy->Action == 6) return hits;
  }
  return 0;
}

TEST(EnemyHits, HitsEachKindTakes) {
  const struct {
    int ClassID;
    int Hits;
  } kinds[] = {
      {7, 1},   // slug
      {13, 1},  // wubblets
      {10, 1},
      {11, 1},
      {12, 1},
      {8, 1},   // wubb
      {9, 3},   // warden
      {4, 5},   // grumpcap
      {3, 1},   // clone
      {5, 0},   // the snerk is never hurt
  };
  for (const auto& k : kinds) EXPECT_EQ(HitsToDown(k.ClassID), k.Hits) << "class " << k.ClassID;
}

}  // namespace
