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
  TEnemyRig rig(FlatGround());
  auto snerk = rig.Place(5, 10, 5);
  rig.Frame();
  snerk->Hurt(1);
  EXPECT_EQ(snerk->Action, 3);
  // Its box is empty, yet a shot's box at its feet overlaps it.
  auto shot = std::dynamic_pointer_cast<TAIActor>(CreateObjectByClassID(300));
  if (!shot) GTEST_SKIP() << "no shots yet";
  shot->Init(rig.Level.get(), nullptr, &rig.Cam, nullptr, &rig.Objects);
  shot->X = 150;
  shot->Y = 90;
  shot->Prep();
  shot->Direction = 1;
  shot->VelX = 4.0f;
  rig.Objects.Add(shot);
  for (int f = 0; f < 12 && shot->Action != 6; ++f) {
    rig.Objects.ForEach([&](const TObjectList::TObjectRef& o) {
      auto* a = dynamic_cast<TActor*>(o.get());
      if (!a) return;
      TActor* other = a == shot.get() ? static_cast<TActor*>(snerk.get()) : shot.get();
      a->GetPosX();
      other->GetPosX();
      if (ObjectsOverlap(*a, *other)) a->CollideWith(*other);
    });
    rig.Frame();
  }
  EXPECT_EQ(shot->Action, 6);
  EXPECT_LT(shot->PosX, 168.0f + 7);
  EXPECT_EQ(snerk->Action, 3);
}

}  // namespace
