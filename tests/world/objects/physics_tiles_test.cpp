#include <gtest/gtest.h>

#include <memory>

#include "tests/support/tiny_level.h"
#include "tests/world/objects/test_objects.h"

namespace {

std::unique_ptr<TTestPhysics> At(TLevelMap* map, float x, float y, int blockX = 4, int blockY = 16) {
  auto p = std::make_unique<TTestPhysics>();
  p->Init(map, nullptr, nullptr, nullptr, nullptr);
  p->PosX = x;
  p->PosY = y;
  p->BlockX = static_cast<uint8_t>(blockX);
  p->BlockY = static_cast<uint8_t>(blockY);
  return p;
}

TEST(PhysicsTiles, FeetOnAGentleSlopeFromTheMainLayer) {
  TTinyLevel level(4, 3);
  level.Collision(2, 1, 2);
  for (auto [y, blocked] : {std::pair{30.0f, true}, {18.0f, false}, {19.0f, true}}) {
    auto p = At(level.get(), 40.5f, y);
    EXPECT_EQ(p->BlockedDown(false), blocked) << y;
    EXPECT_EQ(p->X, 40);  // the test refreshed the integer position
  }
}

TEST(PhysicsTiles, HeadUnderASlopeAndTheOneWayFlag) {
  TTinyLevel level(4, 4);
  level.Collision(0, 0, 2).Collision(1, 0, 22).Collision(2, 1, 8);
  // Head point (10, Y - 16): type 2 at g 10 blocks from h 6 on.
  EXPECT_TRUE(At(level.get(), 10, 22)->BlockedUp(false));
  EXPECT_FALSE(At(level.get(), 10, 21)->BlockedUp(false));
  // The one-way ceiling stops the head on its bottom row unless ignored.
  EXPECT_TRUE(At(level.get(), 20, 31)->BlockedUp(false));
  EXPECT_FALSE(At(level.get(), 20, 31)->BlockedUp(true));
  // The platform holds up the feet on its top row unless ignored.
  EXPECT_TRUE(At(level.get(), 40, 15)->BlockedDown(false));
  EXPECT_FALSE(At(level.get(), 40, 15)->BlockedDown(true));
  EXPECT_FALSE(At(level.get(), 40, 16)->BlockedDown(false));
}

TEST(PhysicsTiles, AValueOf40HoldsUpFeetOnly) {
  TTinyLevel level(4, 4);
  level.Collision(1, 1, 40);
  EXPECT_TRUE(At(level.get(), 24, 15)->BlockedDown(false));
  EXPECT_FALSE(At(level.get(), 24, 36)->BlockedUp(false));
  EXPECT_FALSE(At(level.get(), 11, 31)->BlockedRight());
  EXPECT_FALSE(At(level.get(), 35, 31)->BlockedLeft());
}

TEST(PhysicsTiles, OutsideTheLevelIsEmpty) {
  TTinyLevel level(3, 3);
  level.Row(0, 2, 0, 1).Column(0, 0, 2, 1);
  // Left of and above the level: cells -1, not cell 0.
  EXPECT_FALSE(At(level.get(), -3, -1)->BlockedDown(false));
  EXPECT_FALSE(At(level.get(), -3, 40, 4, 16)->BlockedLeft());
  EXPECT_FALSE(At(level.get(), 8, 31, 4, 32)->BlockedUp(false));  // head point at y -1
  EXPECT_TRUE(At(level.get(), 8, 16, 4, 16)->BlockedUp(false));
  // Beyond the right and bottom edges.
  EXPECT_FALSE(At(level.get(), 60, 47)->BlockedDown(false));
  // A physics object without a level meets no tiles.
  EXPECT_FALSE(At(nullptr, 8, 8)->BlockedDown(false));
}

TEST(PhysicsTiles, SideTestsWithASlopeInTheFeetRow) {
  TTinyLevel level(6, 3);
  level.Collision(2, 1, 2).Collision(3, 1, 1);
  EXPECT_FALSE(At(level.get(), 40, 31, 8)->BlockedRight());
  level.Collision(3, 1, 0).Collision(3, 0, 1);
  EXPECT_TRUE(At(level.get(), 40, 31, 8, 20)->BlockedRight());
}

}  // namespace
