#include <gtest/gtest.h>

#include "engine/media/sound.h"
#include "platform/system.h"
#include "tests/support/screen_probe.h"

namespace {

// A sound of `ms` milliseconds of 8-bit mono noise at 11025 Hz.
TSoundPtr Tone(int ms, int flags = 0) {
  const int n = 11025 * ms / 1000;
  std::vector<uint8_t> data(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) data[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i * 37);
  return LoadSound(CreateAudioSample(n, 11025, SF_MONO8, data.data()), flags);
}

struct TPlaying {
  bool Sound, Music, Player, Bonus;
  bool operator==(const TPlaying&) const = default;
};

TPlaying Playing(const TNoiseMaker& n) {
  return {ChannelPlaying(n.SoundChannel), ChannelPlaying(n.MusicChannel), ChannelPlaying(n.PlayerSoundChannel),
          ChannelPlaying(n.BonusSoundChannel)};
}

class NoiseMaker : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenTestScreen(640, 480);
    N = TNoiseMaker::Create();
    N->SetSndVol(1);
    N->SetMusVol(0.2f);
  }
  std::unique_ptr<TNoiseMaker> N;
};

}  // namespace

TEST_F(NoiseMaker, EachKindOfSoundHasItsOwnChannel) {
  EXPECT_EQ(N->Disabled, 0);
  EXPECT_EQ(N->BonusPriority, 0);
  EXPECT_NE(N->NullSound, nullptr);
  const TChannelPtr channels[] = {N->SoundChannel, N->MusicChannel, N->PlayerSoundChannel, N->BonusSoundChannel};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) EXPECT_NE(channels[i], channels[j]);

  N->PlaySnd(Tone(500));
  EXPECT_EQ(Playing(*N), (TPlaying{true, false, false, false}));
  N->PlayerSnd(Tone(500));
  EXPECT_EQ(Playing(*N), (TPlaying{true, false, true, false}));
  N->BonusSnd(Tone(500), 0);
  EXPECT_EQ(Playing(*N), (TPlaying{true, false, true, true}));
  N->LoadMusic(Tone(500, SOUND_LOOP));
  EXPECT_FALSE(N->MusicIsPlaying());  // loading does not start it
  N->PlayMus();
  EXPECT_TRUE(N->MusicIsPlaying());
  DelayMillisecs(1000);
  EXPECT_EQ(Playing(*N), (TPlaying{false, true, false, false}));  // the music loops
  N->StopMusic();
  EXPECT_FALSE(N->MusicIsPlaying());
}

TEST_F(NoiseMaker, ASecondSoundOfOneKindCutsOffTheFirst) {
  N->PlaySnd(Tone(2000));
  N->PlaySnd(Tone(100));
  DelayMillisecs(300);
  EXPECT_FALSE(ChannelPlaying(N->SoundChannel));  // the long one is gone
  N->PlaySnd(nullptr);                            // a missing sound is silence
  EXPECT_FALSE(ChannelPlaying(N->SoundChannel));
}

TEST_F(NoiseMaker, BonusPriorityIsComparedUnsigned) {
  struct Case {
    uint8_t Running, Next;
    bool Replaced;
  };
  for (Case c : {Case{255, 0, false}, {200, 100, false}, {100, 200, true}, {7, 7, true}, {0, 255, true}}) {
    N->StopAll();
    N->BonusSnd(Tone(2000), c.Running);
    N->BonusSnd(Tone(100), c.Next);
    DelayMillisecs(300);
    // Still playing: the long sound was kept; silent: the short one replaced it.
    EXPECT_EQ(ChannelPlaying(N->BonusSoundChannel), !c.Replaced) << +c.Running << " then " << +c.Next;
    EXPECT_EQ(N->BonusPriority, c.Replaced ? c.Next : c.Running);
  }
  // A finished sound's priority no longer counts.
  N->StopAll();
  N->BonusSnd(Tone(100), 255);
  DelayMillisecs(300);
  N->BonusSnd(Tone(2000), 0);
  EXPECT_TRUE(ChannelPlaying(N->BonusSoundChannel));
  EXPECT_EQ(N->BonusPriority, 0);
}

TEST_F(NoiseMaker, PauseHoldsMusicEffectsAndHeroButNotTheBonusSound) {
  N->LoadMusic(Tone(1000));
  N->PlayMus();
  N->PlaySnd(Tone(1000));
  N->PlayerSnd(Tone(1000));
  N->BonusSnd(Tone(1000), 1);
  DelayMillisecs(500);
  N->Pause();
  EXPECT_EQ(N->Disabled, 1);
  N->PlaySnd(Tone(5000));  // all ignored while paused
  N->PlayerSnd(Tone(5000));
  N->BonusSnd(Tone(5000), 255);
  DelayMillisecs(3000);
  EXPECT_FALSE(ChannelPlaying(N->BonusSoundChannel));  // played to its end
  N->Resume();
  EXPECT_EQ(N->Disabled, 0);
  // The paused ones go on where they stopped: half a second left.
  EXPECT_EQ(Playing(*N), (TPlaying{true, true, true, false}));
  DelayMillisecs(700);
  EXPECT_EQ(Playing(*N), (TPlaying{false, false, false, false}));
}

TEST_F(NoiseMaker, PlayMusWhilePausedSilencesTheMusic) {
  N->LoadMusic(Tone(5000));
  N->PlayMus();
  N->Pause();
  N->PlayMus();
  N->Resume();
  EXPECT_FALSE(N->MusicIsPlaying());
  N->LoadMusic(nullptr);
  N->PlayMus();
  EXPECT_FALSE(N->MusicIsPlaying());
}

TEST_F(NoiseMaker, StopAllSilencesEveryChannelAndKeepsTheVolumes) {
  N->SetSndVol(2.0f);  // the audio menu allows up to 2; the channels get at most 1
  N->LoadMusic(Tone(5000, SOUND_LOOP));
  N->PlayMus();
  N->PlaySnd(Tone(5000));
  N->PlayerSnd(Tone(5000));
  N->BonusSnd(Tone(5000), 9);
  N->StopAll();
  EXPECT_EQ(Playing(*N), (TPlaying{false, false, false, false}));
  EXPECT_EQ(N->SndVol, 2.0f);
  EXPECT_EQ(N->MusVol, 0.2f);
  N->PlaySnd(Tone(500));  // the channels still play afterwards
  EXPECT_TRUE(ChannelPlaying(N->SoundChannel));
}
