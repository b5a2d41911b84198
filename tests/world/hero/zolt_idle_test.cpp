/*
 * Counts frames of a standing hero to pin down when it shrugs, reads and scrolls the view, and how
 * input breaks these off. Each test starts from a freshly placed hero, and its frame counts build
 * on one another, so a changed count shifts the checks after it.
 */
#include <gtest/gtest.h>

#include "tests/world/hero/hero_rig.h"

namespace {

// 30 x 40 cells with ground in row 38, so the camera has room to move.
THeroRig Standing() {
  TTinyLevel level(30, 40);
  level.Row(0, 29, 38, 1);
  THeroRig rig(std::move(level));
  rig.Place(10, 37);
  // Y 300 lies between the top at 0 and the lowest view, 640 - 240 = 400, so there is room to
  // scroll both ways.
  rig.Cam.SetCamY(300, true);
  return rig;
}

TEST(ZoltIdle, ShrugsAt601ReadsAt1401AndAnyInputClosesTheBook) {
  THeroRig rig = Standing();
  rig.Frames(600);
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  rig.Frame();
  EXPECT_EQ(rig.Hero->Action, ZOLT_SHRUG);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 42);
  rig.Frames(60);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 41);
  rig.Frames(138);
  EXPECT_EQ(rig.Hero->Action, ZOLT_SHRUG);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 43);
  rig.Frame();  // frame 800: the shrug ends
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  // The timer goes on from 650, not from zero, and the book comes 601 frames later: 800 + 601 =
  // 1401.
  EXPECT_EQ(rig.Hero->Timer, 650);
  rig.Frames(600);
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  rig.Frame();  // 601 frames after the shrug
  EXPECT_EQ(rig.Hero->Action, ZOLT_READ);
  EXPECT_EQ(rig.Hero->Do, 1);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 44);
  rig.Frames(19);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 47);
  rig.Frames(2);
  EXPECT_EQ(rig.Hero->Do, 2);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 48);
  rig.Frames(500);  // reads on and on
  EXPECT_EQ(rig.Hero->Action, ZOLT_READ);
  EXPECT_EQ(rig.Hero->Do, 2);

  const float x = rig.Hero->PosX;
  rig.Frame(Keys("R"));  // closes the book and does nothing else
  EXPECT_EQ(rig.Hero->Do, 3);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 51);
  // Closing takes the frame that began it and these eight. The tenth frame with right held stands
  // the hero up, and only the eleventh walks.
  for (int i = 2; i <= 9; ++i) {
    rig.Frame(Keys("R"));
    ASSERT_EQ(rig.Hero->Action, ZOLT_READ) << i;
    ASSERT_EQ(rig.Hero->GetImageIndex(), i < 5 ? 51 : 52) << i;
  }
  rig.Frame(Keys("R"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(rig.Hero->PosX, x);
  rig.Frame(Keys("R"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_WALK);
}

TEST(ZoltIdle, AnInputDuringTheShrugEndsIt) {
  THeroRig rig = Standing();
  rig.Frames(650);
  ASSERT_EQ(rig.Hero->Action, ZOLT_SHRUG);
  rig.Frame(Keys("L"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_WALK);
  // The frame with left counts as the first of the new 601, so 1 + 599 still finds the hero
  // standing.
  rig.Frames(599);
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);  // the idle count started again
  rig.Frame();
  EXPECT_EQ(rig.Hero->Action, ZOLT_SHRUG);
}

TEST(ZoltIdle, LookingUpScrollsFromTheFirstFrameLookingDownFromTheEleventh) {
  THeroRig up = Standing();
  up.Frames(3, Keys("U"));
  EXPECT_EQ(up.Cam.Y, 297);
  EXPECT_EQ(up.Hero->GetImageIndex(), 40);
  up.Hero->Direction = 0;
  EXPECT_EQ(up.Hero->GetImageIndex(), 40);  // never mirrored

  THeroRig down = Standing();
  down.Frames(10, Keys("D"));
  EXPECT_EQ(down.Cam.Y, 300);
  EXPECT_EQ(down.Hero->GetImageIndex(), 54);
  down.Frame(Keys("D"));
  EXPECT_EQ(down.Cam.Y, 301);
  EXPECT_EQ(down.Hero->GetImageIndex(), 55);
  // Letting go ends the look at once, but the view is not scrolled back in that frame.
  down.Frame();
  EXPECT_EQ(down.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(down.Cam.Y, 301);
}

TEST(ZoltIdle, ShootingUpWhileLookingUpHoldsTheView) {
  THeroRig rig = Standing();
  rig.Frame(Keys("U"));
  // The first frame scrolls from 300 to 299. The frame with fire keeps the look but scrolls no
  // further.
  rig.Frame(Keys("UF"));
  EXPECT_EQ(rig.Hero->Action, ZOLT_LOOKUP);
  EXPECT_EQ(rig.Cam.Y, 299);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 16);
}

}  // namespace
