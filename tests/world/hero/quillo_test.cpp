#include <gtest/gtest.h>

#include <filesystem>

#include "engine/media/resources.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "tests/support/screen_probe.h"
#include "tests/world/hero/hero_rig.h"
#include "tests/world/objects/test_objects.h"
#include "world/hero/quillo.h"
#include "world/objects/object_factory.h"

namespace {

using TQuilloRig = THeroRigOf<TQuillo>;

// The ground's top is at y 160, so a hero placed in cell (10, 9) stands at x 168 and y 159.
TQuilloRig OnGround() {
  TTinyLevel level(30, 12);
  level.Row(0, 29, 10, 1);
  TQuilloRig rig(std::move(level));
  rig.Place(10, 9);
  return rig;
}

TEST(Quillo, TheFactoryMakesItWithItsOwnSheetSize) {
  auto q = std::dynamic_pointer_cast<TQuillo>(CreateObjectByClassID(6));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->ClassID, 6);
  EXPECT_EQ(q->Anims, 8);
  EXPECT_EQ(q->PicW, 48);
  EXPECT_EQ(q->BlockX, 7);
  EXPECT_EQ(q->BlockY, 31);
}

TEST(Quillo, IgnoresEveryInput) {
  TQuilloRig rig = OnGround();
  // Starts at 1 so that the check after the loop shows the flag is left alone, even by frames
  // without jump.
  rig.Hero->JumpKeyWasDown = 1;
  for (int b = 0; b < 128; ++b) {
    rig.Frame(TGameInput::FromByte(static_cast<uint8_t>(b)));
    ASSERT_EQ(rig.Hero->Action, ZOLT_STAND) << b;
  }
  EXPECT_EQ(rig.Hero->PosX, 168.0f);
  EXPECT_EQ(rig.Hero->PosY, 159.0f);
  EXPECT_EQ(rig.Hero->LastInput, 0);
  EXPECT_EQ(rig.Hero->JumpKeyWasDown, 1);
  EXPECT_EQ(rig.State.Ammo, 5);  // fire never shoots
}

TEST(Quillo, IsNeverHurtAndNeverDies) {
  TQuilloRig rig = OnGround();
  for (int classID : {4, 7, 301, 8, 30}) {
    TTestActor other;
    other.ClassID = classID;
    rig.Hero->CollideWith(other);
  }
  rig.Hero->Hurt(1);
  rig.Frame();
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_FALSE(rig.Hero->IsDead());
  EXPECT_EQ(rig.State.Ammo, 5);
}

TEST(Quillo, PlacedInTheAirItFallsAndLands) {
  TTinyLevel level(30, 12);
  level.Row(0, 29, 10, 1);
  TQuilloRig rig(std::move(level));
  rig.Place(10, 4);
  rig.Frames(60);
  EXPECT_EQ(rig.Hero->Action, ZOLT_STAND);
  EXPECT_EQ(rig.Hero->PosY, 159.0f);
  EXPECT_EQ(rig.Level->ZoltY, 159);
}

// Left alone the hero shrugs and then reads until a key closes the book; the
// double has neither in its sheet and gets no keys, so it just stands, in
// both directions, for longer than the hero takes to reach the book.
TEST(Quillo, LeftAloneItStandsInItsSheet) {
  for (int direction : {1, 0}) {
    TQuilloRig rig = OnGround();
    rig.Hero->Direction = direction;
    for (int i = 0; i < 3000; ++i) {
      rig.Frame();
      ASSERT_EQ(rig.Hero->Action, ZOLT_STAND) << i;
      ASSERT_EQ(rig.Hero->GetImageIndex(), direction == 1 ? 0 : 8) << i;
    }
  }
}

// Placing a key gem chooses a frame beyond the 16 of the sheet: the double
// shows its standing frame instead of nothing.
TEST(Quillo, AFrameBeyondItsSheetShowsItStanding) {
  if (!std::filesystem::exists("Data/Graphics/Actors/Quillo.png")) GTEST_SKIP() << "no episode pictures";
  OpenTestScreen(320, 240);
  auto resMan = TRessourceManager::Create();
  TQuillo q;
  q.Init(nullptr, nullptr, nullptr, resMan.get(), nullptr);
  q.LoadSprites();
  q.LoadSounds();
  ASSERT_EQ(ImageFrames(q.Pic), 16);
  EXPECT_NE(q.JumpSound, nullptr);
  EXPECT_EQ(q.ShootSound, nullptr);  // the other sounds are none
  for (int direction : {1, 0}) {
    q.Direction = direction;
    q.Action = ZOLT_KEYGEM;
    q.PicNum = 3 * q.Anims;
    EXPECT_EQ(q.GetImageIndex(), direction == 1 ? 0 : 8);
    ClearScreen();
    DrawImage(q.Pic, 100, 100, q.GetImageIndex());
    EXPECT_NE(BoxNotOf(0x000000), TBox());
  }
}

}  // namespace
