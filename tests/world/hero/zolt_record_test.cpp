/*
 * Fills a hero, writes it to a big-endian stream, checks the bytes by position and reads them back
 * through ReadObject, so the layout of the record and the factory's choice of class are tested
 * together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/be_bytes.h"
#include "world/hero/zolt.h"
#include "world/objects/object_factory.h"

namespace {

TEST(ZoltRecord, TheHeroFieldsFollowTheActorRecordAndComeBackThroughTheFactory) {
  auto made = CreateObjectByClassID(2);
  auto hero = std::dynamic_pointer_cast<TZolt>(made);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->ClassID, 2);
  hero->PosX = 40.5f;
  hero->Action = ZOLT_POGO;
  hero->Direction = 0;
  hero->Do = 2;
  hero->JumpAgain = 1, hero->JumpTime = -1, hero->Shoot = SHOOT_DOWN, hero->ShootTimer = 7, hero->HelpTimer = 88;
  hero->LastInput = 5, hero->JumpKeyWasDown = 1;  // input history that is not saved
  auto bytes = CreateMemoryStream();
  hero->WriteState(BigEndianStream(bytes));
  const std::string data = StreamBytes(bytes);
  ASSERT_EQ(data.size(), 77u);
  EXPECT_EQ(data.substr(0, 4), TBeBytes().Int(2).Data);
  // Bytes 45 to 56 hold Action, Direction and Do as three four-byte integers, and the five
  // integers from 57 on add 20 bytes, which gives the 77 above. A field added or moved in the
  // record shifts these offsets.
  EXPECT_EQ(data.substr(45, 12), TBeBytes().Int(4).Int(0).Int(2).Data);
  EXPECT_EQ(data.substr(57), TBeBytes().Int(1).Int(-1).Int(3).Int(7).Int(88).Data);

  auto back = std::dynamic_pointer_cast<TZolt>(ReadObject(BigEndianStream(CreateMemoryStream(bytes->Data()))));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->PosX, 40.5f);
  EXPECT_EQ(back->Action, ZOLT_POGO);
  EXPECT_EQ(back->JumpTime, -1);
  EXPECT_EQ(back->Shoot, SHOOT_DOWN);
  EXPECT_EQ(back->ShootTimer, 7);
  EXPECT_EQ(back->HelpTimer, 88);
  EXPECT_EQ(back->LastInput, 0);
  EXPECT_EQ(back->JumpKeyWasDown, 0);
  EXPECT_EQ(back->Anims, 20);  // the constructor's, not the record's
  EXPECT_EQ(back->BlockX, 7);
  EXPECT_EQ(back->BlockY, 31);
}

}  // namespace
