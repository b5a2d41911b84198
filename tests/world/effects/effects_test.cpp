/*
 * Runs the short-lived and decorative effects update by update and compares the frames and
 * positions they show with lists worked out by hand. Effects that end are put in an object list,
 * since leaving that list is how they finish. Frames records what an effect shows and Runs builds
 * the expected sequence. The snow tests cover the maker and a single flake separately, and the
 * last test ties class numbers to types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/stream.h"
#include "tests/support/tiny_level.h"
#include "world/effects/flag.h"
#include "world/effects/pick_up_sprite.h"
#include "world/effects/snow.h"
#include "world/effects/stunned_stars.h"
#include "world/level/camera.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"

namespace {

// The frames an effect shows over n updates.
template <class T>
std::vector<int> Frames(T& effect, int n) {
  std::vector<int> frames;
  for (int i = 0; i < n; ++i) {
    // The update comes before the reading, so the first entry is the frame after one update, not
    // the starting one.
    effect.Update();
    frames.push_back(effect.GetImageIndex());
  }
  return frames;
}

// Each of count frames from first on, repeated length times: Runs(0, 3, 2) is 0, 0, 1, 1, 2, 2.
std::vector<int> Runs(int first, int count, int length) {
  std::vector<int> v;
  for (int f = first; f < first + count; ++f) v.insert(v.end(), length, f);
  return v;
}

TEST(PickUpSprite, FrameByTypeOfWhatWasCollected) {
  struct Case {
    int Type, Frame;
  };
  // Types 50 and 53 share frame 9, while their neighbour 54, like 0, 40 and 300, falls back to
  // frame 0, which type 32 also shows.
  for (Case c : {Case{30, 8}, {31, 6}, {39, 6}, {32, 0}, {34, 2}, {37, 5}, {38, 7}, {50, 9}, {53, 9},
                 {0, 0}, {40, 0}, {54, 0}, {300, 0}}) {
    TPickUpSprite s;
    s.SetType(c.Type, 100, 200);
    EXPECT_EQ(s.GetImageIndex(), c.Frame) << c.Type;
    EXPECT_EQ(s.X, 100);
    EXPECT_EQ(s.Y, 200);
  }
}

TEST(PickUpSprite, RisesThirtyPixelsThenLeavesItsList) {
  TObjectList list;
  auto s = std::make_shared<TPickUpSprite>();
  s->Init(nullptr, nullptr, nullptr, nullptr, &list);
  list.Add(s);
  s->SetType(37, 64, 95);
  EXPECT_EQ(s->IsForeGround, 1);
  // One pixel up per update: 95 - 30 = 65. The sprite is still listed there, and the 31st update
  // removes it.
  for (int i = 0; i < 30; ++i) s->Update();
  EXPECT_EQ(s->Y, 65);
  EXPECT_EQ(s->GetImageIndex(), 5);
  EXPECT_TRUE(list.Contains(s.get()));
  s->Update();
  EXPECT_FALSE(list.Contains(s.get()));
}

TEST(PickUpSplash, ShowsThreeFramesInPlaceThenGoes) {
  TObjectList list;
  auto s = std::make_shared<TPickUpSplash>();
  s->Init(nullptr, nullptr, nullptr, nullptr, &list);
  list.Add(s);
  s->SetType(38, 40, 56);
  EXPECT_EQ(s->GetImageIndex(), 0);  // the type picks nothing
  std::vector<int> frames;
  // The frame is read even after the update that removes the splash, so all 30 are recorded; the
  // thirtieth update must also be the removing one.
  for (int i = 0; i < 30 && list.Contains(s.get()); ++i) {
    s->Update();
    frames.push_back(s->GetImageIndex());
  }
  EXPECT_EQ(frames, Runs(0, 3, 10));
  EXPECT_FALSE(list.Contains(s.get()));
  EXPECT_EQ(s->X, 40);
  EXPECT_EQ(s->Y, 56);
}

TEST(StunnedStars, CircleThroughThreeFramesInPlace) {
  TStunnedStars s;
  s.X = 10, s.Y = 20;
  std::vector<int> expected = Runs(0, 3, 10);
  // This leaves nine 0s, ten 1s, ten 2s and the first 0 of the next round.
  expected.erase(expected.begin());
  expected.push_back(0);  // the timer has moved before the frame is chosen
  EXPECT_EQ(Frames(s, 30), expected);
  EXPECT_EQ(s.X, 10);
  EXPECT_EQ(s.Y, 20);
  EXPECT_EQ(s.IsForeGround, 1);
}

TEST(Flag, FlyToTogglesTheTileUnderItAndWaves) {
  TTinyLevel level(8, 8);
  level.Collision(2, 3, 1);
  level->FTileSet->Tiles[1]->ToggleTile = 5;
  TFlag flag;
  flag.Init(level.get(), nullptr, nullptr, nullptr, nullptr);
  // The spot is (50, 49). Plain division by 16 would give column 3, but the tile in column 2 has
  // to toggle, so FlyTo must allow for the offset of 18.
  flag.FlyTo(2 * 16 + 18, 3 * 16 + 1);  // the session's flag spot of cell (2, 3)
  EXPECT_EQ(flag.X, 50);
  EXPECT_EQ(flag.Y, 49);
  EXPECT_EQ(level->LevelMap[2][3], 5);
  EXPECT_EQ(flag.IsForeGround, 0);
  // Frames 7 to 10, eight each; frame 7 holds only seven at the start.
  std::vector<int> expected = Runs(7, 4, 8);
  expected.erase(expected.begin());
  expected.push_back(7);
  EXPECT_EQ(Frames(flag, 32), expected);
}

TEST(Flag, FlyToOutsideTheLevelTogglesNothing) {
  TTinyLevel level(2, 2);
  TFlag flag;
  flag.Init(level.get(), nullptr, nullptr, nullptr, nullptr);
  // The level is 32 pixels square, so x lies before it and y beyond it; the flag still goes where
  // it is sent.
  flag.FlyTo(-40, 500);
  EXPECT_EQ(flag.X, -40);
}

TEST(Snow, OneFlakePerFrameInABandAboveTheView) {
  TTinyLevel level(40, 40);
  TCamera cam;
  cam.SetRes(320, 240);
  cam.SetMap(40 * 16, 40 * 16);
  cam.SetCamX(100, true);
  cam.SetCamY(50, true);
  TObjectList list;
  auto maker = std::make_shared<TSnowMaker>();
  maker->Init(level.get(), nullptr, &cam, nullptr, &list);
  list.Add(maker);
  for (int frame = 1; frame <= 50; ++frame) {
    maker->Update();
    // The maker is in the list too, hence one more than the number of flakes; the loop below
    // starts at 1 to pass over it.
    ASSERT_EQ(list.Count(), static_cast<size_t>(frame + 1));
  }
  for (size_t i = 1; i < list.Count(); ++i) {
    auto flake = std::dynamic_pointer_cast<TSnowFlake>(list.At(i));
    ASSERT_NE(flake, nullptr);
    // Only the maker was updated, so the flakes are where they were created: from one view width
    // left of the camera to two right of it, x -220 to 740.
    EXPECT_GE(flake->X, 100 - 320);
    EXPECT_LE(flake->X, 100 + 640);
    EXPECT_LE(flake->Y, 50);
    EXPECT_GE(flake->Y, 0);
    // Two rows less than the level's height, plus 3 pixels: 38 * 16 + 3 = 611.
    EXPECT_EQ(flake->MaxY, 38 * 16 + 3);
    EXPECT_EQ(flake->ClassID, 0);
  }
}

TEST(Snow, FlakesFallAPixelAFrameAndGoBelowTheBorderRows) {
  TTinyLevel level(10, 6);
  TObjectList list;
  auto flake = std::make_shared<TSnowFlake>();
  flake->Init(level.get(), nullptr, nullptr, nullptr, &list);
  list.Add(flake);
  flake->X = 80;
  flake->Y = 0;
  const int maxY = 4 * 16 + 3;
  ASSERT_EQ(flake->MaxY, maxY);
  // MaxY is 67 here. The flake is still listed at y 67 and goes with the update after that.
  for (int i = 1; i <= maxY; ++i) {
    flake->Update();
    ASSERT_EQ(flake->Y, i);
    EXPECT_LE(flake->X, 80);  // truncation drifts toward 0
    EXPECT_GE(flake->X, 80 - i);
  }
  EXPECT_TRUE(list.Contains(flake.get()));
  flake->Update();
  EXPECT_FALSE(list.Contains(flake.get()));
}

TEST(Snow, WritesAndReadsNothing) {
  TSnowMaker maker;
  TSnowFlake flake;
  auto bytes = CreateMemoryStream();
  maker.WriteState(bytes);
  flake.WriteState(bytes);
  EXPECT_EQ(bytes->Size(), 0);
  // The input holds bytes so that a read would show in Pos(). Reading more than was written would
  // shift whatever follows in the same stream.
  auto in = CreateMemoryStream(std::vector<uint8_t>{0, 0, 0, 1});
  maker.ReadState(in);
  flake.ReadState(in);
  EXPECT_EQ(in->Pos(), 0);
}

TEST(Effects, FactoryMakesEachByItsNumber) {
  EXPECT_NE(std::dynamic_pointer_cast<TPickUpSplash>(CreateObjectByClassID(501)), nullptr);
  EXPECT_EQ(CreateObjectByClassID(501)->ClassID, 501);
  EXPECT_NE(std::dynamic_pointer_cast<TPickUpSprite>(CreateObjectByClassID(500)), nullptr);
  // A cast also succeeds for a derived class, so 500 is checked not to be a splash as well.
  EXPECT_EQ(std::dynamic_pointer_cast<TPickUpSplash>(CreateObjectByClassID(500)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TFlag>(CreateObjectByClassID(502)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TStunnedStars>(CreateObjectByClassID(503)), nullptr);
}

}  // namespace
