#include <gtest/gtest.h>

#include "tests/world/enemies/enemy_rig.h"

namespace {

TEST(SittingSnerk, SitsStillAndBlinksEveryThirtyFrames) {
  TEnemyRig rig(FlatGround());
  auto snerk = rig.Place(5, 10, 5, 0);
  std::vector<int> frames;
  for (int f = 0; f < 120; ++f) {
    rig.Frame();
    frames.push_back(snerk->GetImageIndex());
    ASSERT_EQ(snerk->PosX, 168.0f);
  }
  EXPECT_EQ(snerk->Action, 3);
  EXPECT_EQ(frames[28], 0);  // facing left draws the frame itself
  EXPECT_EQ(frames[29], 1);
  EXPECT_EQ(frames[58], 1);
  EXPECT_EQ(frames[59], 0);
}

TEST(SittingSnerk, StopsAShotAndIsNeverHurt) {
  // The snerk sits on a one-way platform a tile above the ground, where the
  // forward shot of a hero standing on the ground flies (its box is empty:
  // only a shot that low reaches it).
  TTinyLevel level = FlatGround();
  level.Collision(10, 5, 8);
  TEnemyRig rig(std::move(level));
  auto snerk = rig.Place(5, 10, 4);  // X 168, Y 79
  rig.Frame();
  snerk->Hurt(1);
  EXPECT_EQ(snerk->Action, 3);
  auto shot = std::dynamic_pointer_cast<TAIActor>(CreateObjectByClassID(300));
  ASSERT_NE(shot, nullptr);
  shot->Init(rig.Level.get(), nullptr, &rig.Cam, nullptr, &rig.Objects);
  shot->X = 120;
  shot->Y = 95 - 12;
  shot->Prep();
  shot->Direction = 1;
  shot->VelX = 4.0f;
  rig.Objects.Add(shot);
  for (int f = 0; f < 30 && shot->Action != 6; ++f) {
    // Both ways, as the level loop's contact pass does.
    shot->GetPosX();
    snerk->GetPosX();
    if (ObjectsOverlap(*shot, *snerk)) {
      shot->CollideWith(*snerk);
      snerk->CollideWith(*shot);
    }
    rig.Frame();
  }
  EXPECT_EQ(shot->Action, 6);
  EXPECT_GT(shot->PosX, 168.0f - 7 - 4);
  EXPECT_LT(shot->PosX, 168.0f + 7);
  EXPECT_EQ(snerk->Action, 3);
  EXPECT_TRUE(rig.Objects.Contains(snerk.get()));
}

}  // namespace
