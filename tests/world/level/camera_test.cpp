/*
 * Checks how the camera keeps to the level, glides toward a target and saves itself. SetCamX and
 * SetCamY place it within the bounds at once, while ScrollToX and ScrollToY take a first step and
 * leave the rest to Update, one step per frame, as long as the camera is active. The record is
 * twelve big-endian integers in a fixed order.
 */
#include "world/level/camera.h"

#include <gtest/gtest.h>

#include "tests/support/be_bytes.h"

namespace {
TCamera Camera(int32_t levelCells) {
  TCamera cam;
  cam.SetRes(320, 240);
  cam.SetMap(levelCells * 16, 50 * 16);
  return cam;
}
}  // namespace

TEST(Camera, BoundsOfAWideLevel) {
  TCamera cam = Camera(100);
  cam.SetCamX(0, true);
  EXPECT_EQ(cam.X, 32);
  cam.SetCamX(2000, true);
  // The right bound is the level's width less the screen and a margin of 32: 1600 - 320 - 32 =
  // 1248. The left bound is the margin itself.
  EXPECT_EQ(cam.X, 1248);
  EXPECT_EQ(cam.ScrollX, 0);
  cam.SetCamX(500, false);
  EXPECT_EQ(cam.X, 500);
  EXPECT_EQ(cam.ScrollX, 1);
  cam.SetCamY(0, true);
  EXPECT_EQ(cam.Y, 32);
  cam.SetCamY(10000, true);
  EXPECT_EQ(cam.Y, 800 - 240 - 32);
}

TEST(Camera, BoundsOfANarrowLevel) {
  TCamera cam = Camera(20);
  cam.SetCamX(10, true);
  EXPECT_EQ(cam.X, 32);
  cam.SetCamX(40, true);
  // At 20 cells the level is as wide as the screen, so the right bound is 320 - 320 - 32 = -32,
  // left of the left bound. The 10 above breaks both bounds and gives 32, so the left one is
  // tested first and wins; 40 breaks only the right one.
  EXPECT_EQ(cam.X, -32);
}

TEST(Camera, GlideMovesScrollStepPixelsAFrame) {
  TCamera cam = Camera(100);
  cam.SetCamX(90, true);
  cam.ScrollToX(100);
  EXPECT_EQ(cam.X, 93);
  EXPECT_EQ(cam.newX2, 100);
  EXPECT_EQ(cam.ScrollX, 1);
  std::vector<int32_t> seen;
  for (int i = 0; i < 4; ++i) {
    cam.Update();
    seen.push_back(cam.X);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{96, 99, 100, 100}));
  EXPECT_EQ(cam.ScrollX, 0);
}

TEST(Camera, GlideTowardABoundStopsThereAndKeepsGoing) {
  TCamera cam = Camera(100);
  cam.SetCamY(40, true);
  cam.ScrollToY(0);
  EXPECT_EQ(cam.Y, 37);
  for (int i = 0; i < 5; ++i) cam.Update();
  EXPECT_EQ(cam.Y, 32);
  // Target 0 lies beyond the bound of 32, so the glide never arrives and its flag stays set.
  EXPECT_EQ(cam.ScrollY, 1);
}

TEST(Camera, InactiveCameraDoesNotGlide) {
  TCamera cam = Camera(100);
  cam.SetCamX(90, true);
  cam.ScrollToX(200);
  cam.Active = 0;
  cam.Update();
  EXPECT_EQ(cam.X, 93);
  EXPECT_EQ(cam.ScrollX, 1);
}

TEST(Camera, RecordRoundTrip) {
  TCamera cam = Camera(100);
  cam.SetCamX(90, true);
  cam.ScrollToX(200);
  cam.SetCamY(-7, false);
  // Changed after ScrollToX, whose first step still used the default of 3; that is why the record
  // holds X 93 beside a step of 5.
  cam.ScrollStep = 5;
  cam.Active = 0;
  auto out = CreateMemoryStream();
  cam.WriteState(out);
  ASSERT_EQ(out->Data().size(), 48u);
  TBeBytes want;
  for (int32_t v : {93, 32, 320, 240, 1600, 800, 200, 0, 5, 1, 1, 0}) want.Int(v);
  EXPECT_EQ(StreamBytes(out), want.Data);
  out->Seek(0);
  TCamera back;
  back.ReadState(out);
  EXPECT_EQ(back.X, 93);
  EXPECT_EQ(back.newX2, 200);
  EXPECT_EQ(back.ScrollStep, 5);
  EXPECT_EQ(back.ScrollY, 1);
  EXPECT_EQ(back.Active, 0);
  EXPECT_EQ(back.LevelHeight, 800);
}

TEST(Camera, RecordKeepsEveryFieldInItsPlace) {
  // Twelve different values, so that no two fields can trade places unseen.
  TBeBytes record;
  for (int32_t v : {101, 102, 103, 104, 105, 106, 107, 108, 9, 1, 0, 112}) record.Int(v);
  TCamera cam;
  cam.ReadState(record.Stream());
  const int32_t got[] = {cam.X,      cam.Y,     cam.ScreenWidth, cam.ScreenHeight, cam.LevelWidth, cam.LevelHeight,
                         cam.newX2,  cam.newY2, cam.ScrollStep,  cam.ScrollX,      cam.ScrollY,    cam.Active};
  const int32_t want[] = {101, 102, 103, 104, 105, 106, 107, 108, 9, 1, 0, 112};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(got[i], want[i]) << "field " << i;
  auto out = CreateMemoryStream();
  cam.WriteState(out);
  EXPECT_EQ(StreamBytes(out), record.Data);
}

TEST(Camera, ARecordedScrollStepIsBounded) {
  // A glide toward a target past the level's bound runs its full step count;
  // a damaged step of two billion would take seconds per frame.
  for (int32_t step : {2147483647, 100000, -5}) {
    SCOPED_TRACE(step);
    TBeBytes record;
    for (int32_t v : {32, 32, 320, 240, 1600, 800, 100000, 0, step, 1, 0, 1}) record.Int(v);
    TCamera cam;
    cam.ReadState(record.Stream());
    EXPECT_EQ(cam.ScrollStep, step < 0 ? 0 : TCamera::kMaxScrollStep);
    cam.Update();
    // The step read as -5 becomes 0 and the camera stays at 32. The others must cover 1248 - 32 =
    // 1216 pixels in a single Update, so kMaxScrollStep can't be lowered below that without
    // failing here.
    EXPECT_EQ(cam.X, step < 0 ? 32 : 1248);  // a bound step still reaches the level's edge
  }
}
