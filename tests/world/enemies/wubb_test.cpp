/*
 * Checks the contact, walking, hits and saved record of classes 8 and 9 on flat ground. Contacts
 * are read from the hero's Got list, which collects the calls made on it, while the warden's
 * health and flash are driven by direct Hurt and WasHurt calls, partly on a warden that was not
 * placed in a level.
 */
#include <gtest/gtest.h>

#include "tests/support/be_bytes.h"
#include "tests/world/enemies/enemy_rig.h"
#include "world/enemies/wubb.h"

namespace {

TEST(Wubb, HurtsTheHeroOnlyWhileAlive) {
  for (int classID : {8, 9}) {
    TEnemyRig rig(FlatGround());
    auto wubb = rig.Place(classID, 10, 5);
    auto hero = rig.PlaceHero(150.0f, 95.0f);
    rig.Frame();
    EXPECT_EQ(hero->Got, std::vector<std::string>{"Hurt 1"}) << classID;
    while (wubb->Action != 6) wubb->Hurt(1);
    // The first frame's hurt is dropped, so anything in Got afterwards comes from the stunned
    // enemy.
    hero->Got.clear();
    rig.Frame();
    EXPECT_TRUE(hero->Got.empty()) << classID;
  }
}

TEST(Wubb, WalksOnePixelAFrame) {
  TEnemyRig rig(FlatGround());
  auto wubb = rig.Place(8, 20, 5, 0);
  const float start = wubb->PosX;
  rig.Frames(10);
  EXPECT_EQ(wubb->PosX, start - 10.0f);
  EXPECT_EQ(wubb->PosY, 95.0f);
}

TEST(WubbWarden, FlashesTenDrawnFramesAfterEachHitButTheLast) {
  TEnemyRig rig(FlatGround());
  auto warden = rig.Place<TWubbWarden>(9, 10, 5);
  for (int hit = 1; hit <= 2; ++hit) {
    warden->Hurt(1);
    EXPECT_NE(warden->Action, 6) << hit;
    int white = 0;
    while (warden->WasHurt() && white < 50) ++white;
    EXPECT_EQ(white, 10) << hit;  // each call counts one drawn frame down
  }
  warden->Hurt(1);
  EXPECT_EQ(warden->Action, 6);
  EXPECT_FALSE(warden->WasHurt());
  rig.Frames(30);
  EXPECT_EQ(warden->PicNum, 7);
}

// Going below zero wraps: 1 - 2 and 0 - 1 both give 255, and neither hit downs the warden.
TEST(WubbWarden, HealthWrapsAsAByte) {
  TWubbWarden warden;
  warden.Health = 1;
  warden.Hurt(2);
  EXPECT_EQ(warden.Health, 255);
  EXPECT_NE(warden.Action, 6);
  warden.Health = 0;  // as a saved game may hold it
  warden.Hurt(1);
  EXPECT_EQ(warden.Health, 255);
  EXPECT_NE(warden.Action, 6);
}

TEST(WubbWarden, RecordIsTheActorRecordAndTheHealthByte) {
  TWubbWarden warden;
  warden.Health = 2;
  warden.IsHurt = 7;
  auto bytes = CreateMemoryStream();
  warden.WriteState(BigEndianStream(bytes));
  // 57 bytes of actor record, starting with the class number, and one byte of health.
  ASSERT_EQ(bytes->Data().size(), 58u);
  EXPECT_EQ(StreamBytes(bytes).substr(0, 4), TBeBytes().Int(9).Data);
  EXPECT_EQ(bytes->Data().back(), 2);
  auto back = std::dynamic_pointer_cast<TWubbWarden>(ReadObject(BigEndianStream(CreateMemoryStream(bytes->Data()))));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Health, 2);
  EXPECT_EQ(back->IsHurt, 0);  // a flash is not saved
}

}  // namespace
