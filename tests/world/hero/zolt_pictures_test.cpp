/*
 * Checks which picture of the sheet the hero shows. The state, PicNum and Direction go in, and
 * GetImageIndex gives the frame number, first for chosen values and then for a long random play in
 * a level that offers most of its states. The last test loads the real sheet and sounds when the
 * episode is present, and confirms the 100 frames that the long play takes as its limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>

#include "engine/media/resources.h"
#include "platform/image.h"
#include "tests/support/screen_probe.h"
#include "tests/world/hero/hero_rig.h"
#include "world/level/tile_set.h"

namespace {

// The left-facing copies lie 20 frames after the right-facing ones, so walking frame 3 becomes 23
// and pole frame 65 becomes 85. The state decides, not the number alone: 16 is shifted to neither
// side when looking up, and pole frames 80 and 83 stay as they are.
TEST(ZoltPictures, TheFrameForEachStateInBothFacings) {
  struct Case {
    int Action;
    int PicNum;
    int Right, Left;
  };
  const Case cases[] = {
      {ZOLT_STAND, 0, 0, 20},       {ZOLT_STAND, 15, 15, 35},   {ZOLT_WALK, 3, 3, 23},
      {ZOLT_AIR, 7, 7, 27},         {ZOLT_AIR, 19, 19, 39},     {ZOLT_LEDGE, 12, 12, 32},
      {ZOLT_POGO, 8, 8, 28},        {ZOLT_DYING, 57, 57, 57},   {ZOLT_LOOKUP, 40, 40, 40},
      {ZOLT_LOOKUP, 16, 16, 16},    {ZOLT_LOOKDOWN, 55, 55, 55}, {ZOLT_DOOR, 63, 63, 63},
      {ZOLT_WALLSWITCH, 60, 60, 60}, {ZOLT_KEYGEM, 60, 60, 60}, {ZOLT_POLE, 65, 65, 85},
      {ZOLT_POLE, 70, 70, 90},      {ZOLT_POLE, 80, 80, 80},    {ZOLT_POLE, 83, 83, 83},
      {ZOLT_SHRUG, 43, 43, 43},     {ZOLT_READ, 52, 52, 52},
  };
  for (const Case& c : cases) {
    TZolt hero;
    hero.Action = c.Action;
    hero.PicNum = c.PicNum;
    hero.Direction = 1;
    EXPECT_EQ(hero.GetImageIndex(), c.Right) << c.Action << "/" << c.PicNum;
    hero.Direction = 0;
    EXPECT_EQ(hero.GetImageIndex(), c.Left) << c.Action << "/" << c.PicNum;
  }
}

// GetImageIndex has a side effect: it copies PosX and PosY, with the fraction cut off, into X and
// Y.
TEST(ZoltPictures, DrawingRefreshesTheIntegerPositionInTheMovingStates) {
  TZolt hero;
  hero.PosX = 40.7f;
  hero.PosY = 99.2f;
  hero.GetImageIndex();
  EXPECT_EQ(hero.X, 40);
  EXPECT_EQ(hero.Y, 99);
}

// A level with everything the hero reacts to by its own states: ground,
// walls and ledges, a one-way platform, a slope, poles with and without a
// ceiling.
TTinyLevel Playground() {
  // The walls in columns 0 and 59 close the level at its sides. Only the pole in column 35 has a
  // solid cell right above it.
  TTinyLevel level(60, 20);
  level.Row(0, 59, 18, 1).Column(0, 0, 17, 1).Column(59, 0, 17, 1);
  level.Column(14, 15, 17, 1).Column(15, 13, 17, 1).Column(40, 14, 17, 1);  // steps with ledges
  level.Row(20, 26, 13, 8);                                                 // a one-way platform
  level.Collision(30, 17, 2).Collision(31, 17, 6);                           // slopes
  for (int y = 6; y <= 17; ++y) level.TileType(23, y, TILETYPE_POLE);
  for (int y = 12; y <= 17; ++y) level.TileType(35, y, TILETYPE_POLE);
  level.Collision(35, 11, 1);
  return level;
}

TEST(ZoltPictures, EveryFrameALongPlayShowsLiesInsideTheSheet) {
  // Held inputs of random lengths, with idle stretches long enough for the
  // shrug and the book. A fixed generator: the run is the same every time.
  THeroRig rig(Playground());
  rig.Place(5, 17);
  rig.State.Ammo = 0;
  uint32_t seed = 12345;
  // The multiplication wraps at 32 bits, which is well defined for unsigned numbers. The upper
  // half is used because the low bits of such a generator repeat after short cycles.
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  std::set<int> actions;
  for (int segment = 0; segment < 1500; ++segment) {
    TGameInput in = TGameInput::FromByte(static_cast<uint8_t>(next(128)));
    int length = 1 + static_cast<int>(next(40));
    // About one segment in 40 is idle for 1500 frames, long enough to reach the shrug and the
    // book.
    if (next(40) == 0) {
      in = TGameInput();
      length = 1500;
    }
    for (int i = 0; i < length; ++i) {
      TGameInput frame = in;
      frame.Pogo = in.Pogo && i == 0;  // hits last one frame
      frame.Fire = in.Fire && i == 0;
      rig.Frame(frame);
      const int image = rig.Hero->GetImageIndex();
      ASSERT_GE(image, 0) << "action " << rig.Hero->Action;
      ASSERT_LT(image, 100) << "action " << rig.Hero->Action;
      actions.insert(rig.Hero->Action);
    }
  }
  // Without this check the range test could pass with a hero stuck in one corner. A change to the
  // level, the seed or the hero's movement may make a state unreachable and fail here.
  for (int a : {ZOLT_STAND, ZOLT_WALK, ZOLT_AIR, ZOLT_LEDGE, ZOLT_POGO, ZOLT_LOOKUP, ZOLT_LOOKDOWN, ZOLT_POLE,
                ZOLT_SHRUG, ZOLT_READ})
    EXPECT_EQ(actions.count(a), 1u) << "never reached action " << a;
}

TEST(ZoltPictures, TheEpisodeSheetAndSoundsLoad) {
  if (!std::filesystem::exists("Data/Graphics/Actors/Zolt.png")) GTEST_SKIP() << "no episode pictures";
  OpenTestScreen(320, 240);
  auto resMan = TRessourceManager::Create();
  TZolt hero;
  hero.Init(nullptr, nullptr, nullptr, resMan.get(), nullptr);
  hero.LoadSprites();
  hero.LoadSounds();
  ASSERT_NE(hero.Pic, nullptr);
  // If the sheet grows or shrinks, the limit in the long play has to follow.
  EXPECT_EQ(ImageFrames(hero.Pic), 100);
  for (const TSoundPtr* s : {&hero.JumpSound, &hero.FallSound, &hero.HitCeilingSound, &hero.ShootSound,
                             &hero.PogoSound, &hero.NoAmmoSound, &hero.GetBonusSound, &hero.GetAmmoSound,
                             &hero.GetLifeSound, &hero.DieSound, &hero.GetDropSound, &hero.UseGemSound})
    EXPECT_NE(*s, nullptr);
  // Loaded ahead for the shots and the pick-up pictures.
  EXPECT_TRUE(resMan->SoundList->KeyExists("Data/Sounds/zolt_shot_hit"));
  EXPECT_TRUE(resMan->ImageList->KeyExists("Data/Graphics/Actors/zoltshot.png"));
  EXPECT_TRUE(resMan->ImageList->KeyExists("Data/Graphics/Actors/goodies_pickupImages.png"));
}

}  // namespace
