/*
 * Raises the score past NextLife and checks that the extra life is counted, and that its sound
 * reaches the bonus channel only when the player has one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/media/sound.h"
#include "platform/sound.h"
#include "world/hero/quillo.h"
#include "world/hero/zolt.h"
#include "world/state/game_state.h"

namespace {

TSoundPtr OneSecond() { return LoadSound(CreateAudioSample(22050, 22050, SF_MONO16)); }

TEST(ZoltSounds, AnExtraLifePlaysTheLifeSoundOnTheBonusChannelAbovePickUps) {
  auto snd = TNoiseMaker::Create();
  auto hero = std::make_shared<TZolt>();
  hero->Init(nullptr, snd.get(), nullptr, nullptr, nullptr);
  hero->GetLifeSound = OneSecond();
  TGameState state;
  state.Init(2);
  state.Player = hero;
  hero->GameState = &state;
  state.NextLife = 100;
  state.AddScore(150);
  EXPECT_EQ(state.Lives, 4);
  EXPECT_EQ(snd->BonusPriority, 255);
  EXPECT_TRUE(ChannelPlaying(snd->BonusSoundChannel));
  // Priority 0 is below the 255 of the life sound still playing, so the request is dropped.
  hero->PlayBonusSnd(OneSecond(), 0);  // a pick-up does not cut it off
  EXPECT_EQ(snd->BonusPriority, 255);
  state.Player = nullptr;
}

TEST(ZoltSounds, TheDoubleHasNoLifeSoundToPlay) {
  auto snd = TNoiseMaker::Create();
  auto q = std::make_shared<TQuillo>();
  // The double gets a working sound maker too, so the silence below comes from its missing life
  // sound; the life itself is still counted.
  q->Init(nullptr, snd.get(), nullptr, nullptr, nullptr);
  TGameState state;
  state.Init(2);
  state.Player = q;
  state.NextLife = 100;
  state.AddScore(150);
  EXPECT_EQ(state.Lives, 4);
  EXPECT_FALSE(ChannelPlaying(snd->BonusSoundChannel));
  state.Player = nullptr;
}

}  // namespace
