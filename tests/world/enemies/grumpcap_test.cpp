/*
 * Places a grumpcap on flat ground in a TEnemyRig and checks its bounce cycle, its reaction to
 * hits, its way out of the level and its saved record. The bounce test calls Act and Update
 * itself, to read the speed between the two; the fly-off test lets the rig run whole frames until
 * the object list has let go of it.
 */
#include <gtest/gtest.h>

#include "tests/support/be_bytes.h"
#include "tests/world/enemies/enemy_rig.h"
#include "world/enemies/grumpcap.h"

namespace {

TEST(Grumpcap, BouncesLowLowHighOnTheSpotFacingTheHero) {
  TEnemyRig rig(FlatGround());
  auto g = rig.Place<TGrumpcap>(4, 10, 5, 1);
  rig.PlaceHero(100.0f, 95.0f);  // on its left
  const float x = g->PosX;
  std::vector<float> takeOffs;
  for (int f = 0; f < 400 && takeOffs.size() < 6; ++f) {
    // Action 0 before Act means standing, so VelY right after Act is the take-off speed, before
    // Update can change it. Six take-offs are two full cycles, after which Bounces is back at 0.
    const bool onGround = g->Action == 0;
    g->Act();
    if (onGround) takeOffs.push_back(g->VelY);
    g->Update();
    ASSERT_EQ(g->PosX, x);
    ASSERT_EQ(g->Direction, 0);
  }
  EXPECT_EQ(takeOffs, (std::vector<float>{-3.0f, -3.0f, -5.0f, -3.0f, -3.0f, -5.0f}));
  EXPECT_EQ(g->Bounces, 0);
}

TEST(Grumpcap, FlashesAfterEachHitAndFliesOffAfterTheFifth) {
  TEnemyRig rig(FlatGround());
  auto g = rig.Place<TGrumpcap>(4, 10, 5);
  rig.PlaceHero(100.0f, 95.0f);
  g->Hurt(1);
  // WasHurt counts the flash down by one per call; the limit of 50 ends the loop if it does not
  // run out.
  int white = 0;
  while (g->WasHurt() && white < 50) ++white;
  EXPECT_EQ(white, 10);
  for (int i = 0; i < 4; ++i) g->Hurt(1);
  EXPECT_EQ(g->Action, 6);
  EXPECT_EQ(g->IsForeGround, 1);
  EXPECT_FALSE(g->WasHurt());
}

TEST(Grumpcap, FliesOffAwayFromTheHeroAndIsRemovedOutsideTheView) {
  const struct {
    float HeroX;
    float VelX;
  } cases[] = {{100.0f, 3.0f}, {168.0f, 3.0f}, {240.0f, -3.0f}};  // left of it, right above it, right of it
  for (const auto& c : cases) {
    TEnemyRig rig(FlatGround());
    auto g = rig.Place<TGrumpcap>(4, 10, 5);  // X 168
    rig.PlaceHero(c.HeroX, 40.0f);
    g->Health = 1;
    g->Hurt(1);
    EXPECT_EQ(g->VelX, c.VelX) << c.HeroX;
    EXPECT_EQ(g->VelY, -5.0f + g->Gravity);
    int frames = 0;
    while (rig.Objects.Contains(g.get()) && frames < 300) rig.Frame(), ++frames;
    EXPECT_LT(frames, 300);
    const int sx = static_cast<int>(g->PosX) - rig.Cam.X, sy = static_cast<int>(g->PosY) - rig.Cam.Y;
    EXPECT_TRUE(sx < -25 || sx > 320 + 25 || sy < -25 || sy > 240 + 50) << sx << ", " << sy;
  }
}

TEST(Grumpcap, RecordAddsBouncesAndHealth) {
  TGrumpcap g;
  g.Bounces = 2;
  g.Health = 3;
  auto bytes = CreateMemoryStream();
  g.WriteState(BigEndianStream(bytes));
  ASSERT_EQ(bytes->Data().size(), 65u);
  // Two four-byte integers follow the 57 bytes of the actor record: 57 + 8 = 65.
  EXPECT_EQ(StreamBytes(bytes).substr(57), TBeBytes().Int(2).Int(3).Data);
  auto back = std::dynamic_pointer_cast<TGrumpcap>(ReadObject(BigEndianStream(CreateMemoryStream(bytes->Data()))));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Bounces, 2);
  EXPECT_EQ(back->Health, 3);
}

}  // namespace
