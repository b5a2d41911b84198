/*
 * Drives TAIActor's shared behaviour (turning, facing the hero, the stun death and sound heard by
 * distance) through an enemy whose own hooks do nothing. The death tests call Die by hand once per
 * frame: Do stays 1 while the body is in motion and drops to 0 when it settles. Stars are then
 * looked for in the object list that the enemy was given in Init.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/media/sound.h"
#include "tests/support/screen_probe.h"
#include "tests/support/tiny_level.h"
#include "world/effects/stunned_stars.h"
#include "world/level/camera.h"
#include "world/objects/ai_actor.h"
#include "world/objects/object_list.h"

namespace {

class TTestEnemy : public TAIActor {
 public:
  TTestEnemy() {
    ClassID = 13;
    BlockX = 4;
    BlockY = 16;
  }
  void LoadSounds() override {}
  void LoadSprites() override {}
  void CollideWith(TPhysicsObject&) override {}
  void Hurt(int) override {}
  void Act() override {}
};

TEST(AIActor, TurnReversesDirectionAndSpeed) {
  TTestEnemy e;
  e.Direction = 1;
  e.VelX = 1.5f;
  e.Turn();
  EXPECT_EQ(e.Direction, 0);
  EXPECT_EQ(e.VelX, -1.5f);
  e.Turn();
  EXPECT_EQ(e.Direction, 1);
  EXPECT_EQ(e.VelX, 1.5f);
  e.Direction = 7;  // any facing but left turns left
  e.Turn();
  EXPECT_EQ(e.Direction, 0);
  EXPECT_EQ(e.VelX, -1.5f);
}

TEST(AIActor, FacePlayerLooksAtTheHerosPosition) {
  TTinyLevel level(4, 4);
  level->ZoltX = 50;
  TTestEnemy e;
  e.Init(level.get(), nullptr, nullptr, nullptr, nullptr);
  // Half a pixel right of the hero already faces left, so the float position is compared; cut to
  // 50 it would count as level with him, and a tie faces right.
  e.PosX = 50.5f;
  e.FacePlayer();
  EXPECT_EQ(e.Direction, 0);
  e.PosX = 50.0f;
  e.FacePlayer();
  EXPECT_EQ(e.Direction, 1);
}

TEST(AIActor, StunDeathHopsAndSettles) {
  TTinyLevel level(10, 6);
  level.Row(0, 9, 4, 1);
  TObjectList list;
  auto e = std::make_shared<TTestEnemy>();
  e->Init(level.get(), nullptr, nullptr, nullptr, &list);
  list.Add(e);
  e->X = 40;
  e->Y = 63;
  e->Prep();
  e->VelX = 1.0f;
  e->Die();
  EXPECT_EQ(e->Action, 6);
  EXPECT_EQ(e->Do, 1);
  EXPECT_LT(e->PosY, 63.0f);  // thrown up
  EXPECT_EQ(e->Timer, 1);
  // The bound of 100 ends the loop if the body never settles; the check on Do after it then fails.
  for (int i = 0; i < 100 && e->Do == 1; ++i) e->Die();
  EXPECT_EQ(e->Do, 0);
  EXPECT_EQ(e->Action, 6);
  EXPECT_EQ(e->PosY, 63.0f);
  EXPECT_TRUE(e->BlockedDown(false));
}

// The stars in the list: none until the stunned actor stands on ground.
std::vector<std::shared_ptr<TStunnedStars>> Stars(TObjectList& list) {
  std::vector<std::shared_ptr<TStunnedStars>> stars;
  // The enemy sits in the same list, so the cast is what separates the stars from it.
  for (size_t i = 0; i < list.Count(); ++i)
    if (auto s = std::dynamic_pointer_cast<TStunnedStars>(list.At(i))) stars.push_back(s);
  return stars;
}

TEST(AIActor, StarsAppearOnceTheStunnedActorLands) {
  TTinyLevel level(10, 10);
  level.Row(0, 9, 8, 1);
  TObjectList list;
  auto e = std::make_shared<TTestEnemy>();
  e->Init(level.get(), nullptr, nullptr, nullptr, &list);
  list.Add(e);
  e->X = 40;
  e->Y = 70;  // in the air, well above the floor at y 128
  e->Prep();
  e->VelX = 0.5f;
  e->Die();
  int frames = 1;
  // The list is checked before each call, so the stars have to come from the very call that clears
  // Do.
  while (e->Do == 1 && frames < 200) {
    EXPECT_TRUE(Stars(list).empty());
    e->Die();
    ++frames;
  }
  ASSERT_EQ(e->Do, 0);
  EXPECT_GT(frames, 10);
  auto stars = Stars(list);
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_EQ(stars[0]->X, static_cast<int>(e->PosX));
  EXPECT_EQ(stars[0]->Y, 127 - 16);  // over the top of the box
  EXPECT_EQ(stars[0]->ObjectList, &list);
  EXPECT_GT(e->PosX, 40.0f);  // hopped on in its walking direction
  for (int i = 0; i < 50; ++i) e->Die();
  EXPECT_EQ(Stars(list).size(), 1u);  // the stars come once
  EXPECT_EQ(e->Action, 6);
}

TEST(AIActor, SoundIsHeardOnlyNearTheView) {
  OpenTestScreen(320, 240);
  auto snd = TNoiseMaker::Create();
  snd->SetSndVol(1);
  const int n = 11025;
  std::vector<uint8_t> data(n);
  // The cast wraps the product at 256, which gives a varying wave instead of silence.
  for (int i = 0; i < n; ++i) data[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 37);
  TSoundPtr tone = LoadSound(CreateAudioSample(n, 11025, SF_MONO8, data.data()));
  TCamera cam;
  cam.SetRes(320, 240);
  cam.SetMap(100 * 16, 100 * 16);
  cam.SetCamX(32, true);
  cam.SetCamY(32, true);
  // The view's centre is (192, 152); BlockX 4 and BlockY 16 reach 176 and 144 from it.
  struct Case {
    int X, Y;
    bool Heard;
  };
  // The limits are strict: 367 is 175 from the centre and heard, 368 is 176 and silent; downwards
  // 295 is 143 away and heard, 296 is 144 and silent.
  for (Case c : {Case{192, 152, true}, {367, 152, true}, {368, 152, false}, {17, 152, true}, {16, 152, false},
                 {192, 295, true}, {192, 296, false}, {192, 9, true}, {192, 8, false}, {5000, 5000, false}}) {
    // The tone lasts a full second (11025 samples at 11025 Hz), so without this a heard case would
    // still be playing in the silent one after it.
    snd->StopAll();
    TTestEnemy e;
    e.Init(nullptr, snd.get(), &cam, nullptr, nullptr);
    e.X = c.X;
    e.Y = c.Y;
    e.PlaySnd(tone);
    EXPECT_EQ(ChannelPlaying(snd->SoundChannel), c.Heard) << c.X << "," << c.Y;
  }
}

}  // namespace
