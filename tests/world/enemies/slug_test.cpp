#include <gtest/gtest.h>

#include <set>

#include "tests/support/be_bytes.h"
#include "tests/world/enemies/enemy_rig.h"
#include "world/enemies/slug.h"
#include "world/enemies/slug_poo.h"

namespace {

// The frame (1-based) in which a new puddle appears, or 0 within limit.
int FramesUntilPuddle(TEnemyRig& rig, int limit) {
  // Held, so that a new puddle cannot take the place of a gone one.
  std::set<std::shared_ptr<TLevelObject>> seen;
  for (auto& p : rig.OfClass(301)) seen.insert(p);
  for (int f = 1; f <= limit; ++f) {
    rig.Frame();
    for (auto& p : rig.OfClass(301))
      if (!seen.count(p)) return f;
  }
  return 0;
}

TEST(Slug, NewSlugLaysItsFirstPuddleInFrame16UnderItsFeet) {
  TEnemyRig rig(FlatGround());
  auto slug = rig.Place<TSlug>(7, 20, 5);
  EXPECT_EQ(FramesUntilPuddle(rig, 40), 16);
  auto puddles = rig.OfClass(301);
  ASSERT_EQ(puddles.size(), 1u);
  EXPECT_EQ(rig.Objects.At(0), puddles[0]);  // in front: drawn behind the rest
  auto puddle = std::static_pointer_cast<TSlugPoo>(puddles[0]);
  EXPECT_EQ(puddle->GetPosX(), slug->GetPosX());
  EXPECT_EQ(puddle->GetPosY(), 95);
  EXPECT_EQ(slug->Action, 1);
}

TEST(Slug, WaitAfterALandingLasts31Frames) {
  TEnemyRig rig(FlatGround());
  auto slug = rig.Place<TSlug>(7, 20, 5);
  slug->PooTimer = 500;
  slug->PosY = 60.0f;  // in the air above the ground
  slug->Action = 2;
  int landed = 0;
  for (int f = 1; f <= 30 && !landed; ++f) {
    rig.Frame();
    if (slug->Action == 0) landed = f;
  }
  ASSERT_GT(landed, 0);
  EXPECT_EQ(slug->PicNum, 0);
  EXPECT_EQ(FramesUntilPuddle(rig, 60), 31);
  EXPECT_EQ(slug->PicNum, 2);  // its Update this frame did not step yet
}

TEST(Slug, CrawlsForItsRandomPauseBetweenPuddles) {
  TEnemyRig rig(FlatGround(80));
  auto slug = rig.Place<TSlug>(7, 40, 5);
  ASSERT_EQ(FramesUntilPuddle(rig, 40), 16);
  for (int n = 0; n < 4; ++n) {
    // The pause is drawn from the slug's and the camera's positions alone.
    const int expected = (slug->GetPosX() ^ slug->GetPosY() ^ rig.Cam.X ^ rig.Cam.Y) % 400 + 200;
    const int gap = FramesUntilPuddle(rig, 700);
    EXPECT_EQ(gap, expected + 15) << "puddle " << n + 2;
    EXPECT_GE(gap - 15, 200);
    EXPECT_LE(gap - 15, 599);
  }
}

TEST(Slug, MovesTwoPixelsEveryEightFrames) {
  TEnemyRig rig(FlatGround());
  auto slug = rig.Place<TSlug>(7, 20, 5);
  slug->PooTimer = 1000;
  slug->Action = 1;
  const float start = slug->PosX;
  std::vector<float> xs;
  for (int f = 0; f < 16; ++f) {
    rig.Frame();
    xs.push_back(slug->PosX - start);
  }
  EXPECT_EQ(xs[6], 0.0f);
  EXPECT_EQ(xs[7], 2.0f);  // the step at Timer 8
  EXPECT_EQ(xs[14], 2.0f);
  EXPECT_EQ(xs[15], 4.0f);  // and at Timer 0
}

TEST(Slug, TurnsAtAWallAtOnceAndAtALedgeStepsBack) {
  // A wall at column 25 and the ground ending after column 14.
  TTinyLevel level = FlatGround();
  level.Column(25, 0, 5, 1).Row(0, 14, 6, 0);
  TEnemyRig rig(std::move(level));
  auto slug = rig.Place<TSlug>(7, 24, 5, 1);
  slug->PooTimer = 5000;
  slug->Action = 1;
  slug->PosX = 400.0f - 7.0f;  // its right column touches the wall
  rig.Frame();
  EXPECT_EQ(slug->Direction, 0);  // turned before its next step
  for (int f = 0; f < 800 && slug->Direction == 0; ++f) {
    rig.Frame();
    ASSERT_TRUE(slug->BlockedDown(false)) << "frame " << f;
  }
  EXPECT_EQ(slug->Direction, 1);
  EXPECT_GE(slug->PosX, 240.0f);  // its feet still over the last ground cell
  EXPECT_EQ(slug->Action, 1);
}

TEST(Slug, PuddleIsFreshFor99FramesDriesFor50AndIsGone) {
  TEnemyRig rig(FlatGround());
  auto puddle = rig.Place<TSlugPoo>(301, 10, 5);
  std::vector<int> pics;
  while (rig.Objects.Contains(puddle.get()) && pics.size() < 200) {
    puddle->Update();
    pics.push_back(puddle->GetImageIndex());
  }
  ASSERT_EQ(pics.size(), 150u);
  EXPECT_EQ(pics[98], 0);
  EXPECT_EQ(pics[99], 1);
  EXPECT_EQ(pics[148], 1);
  EXPECT_EQ(puddle->Map, nullptr);  // freed on its way out
}

TEST(Slug, StunnedSlugStaysAndShowsItsStunnedFrame) {
  TEnemyRig rig(FlatGround());
  auto slug = rig.Place<TSlug>(7, 20, 5);
  rig.Frames(3);
  slug->Hurt(1);
  rig.Frames(40);
  EXPECT_EQ(slug->Action, 6);
  EXPECT_EQ(slug->PicNum, 3);
  EXPECT_EQ(slug->Do, 0);
  EXPECT_TRUE(rig.Objects.Contains(slug.get()));
  EXPECT_TRUE(rig.OfClass(301).empty());  // a stunned slug lays nothing
}

TEST(Slug, RecordCarriesThePuddleTimer) {
  TSlug slug;
  slug.PooTimer = 345;
  slug.Action = 1;
  auto bytes = CreateMemoryStream();
  slug.WriteState(BigEndianStream(bytes));
  ASSERT_EQ(bytes->Data().size(), 61u);
  EXPECT_EQ(StreamBytes(bytes).substr(57), TBeBytes().Int(345).Data);
  auto back = std::dynamic_pointer_cast<TSlug>(ReadObject(BigEndianStream(CreateMemoryStream(bytes->Data()))));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->PooTimer, 345);
  EXPECT_EQ(back->Action, 1);
}

}  // namespace
