#pragma once
// The game's sound and music player: four channels (effects, music, the hero,
// bonus sounds with a priority), the effect and music volumes, pause and resume.
#include <cstdint>
#include <memory>

#include "platform/sound.h"

class TNoiseMaker {
 public:
  static std::unique_ptr<TNoiseMaker> Create();

  // Volumes above 1 are stored as given and clamped at the channels.
  void SetSndVol(float volume);
  void SetMusVol(float volume);
  // A null sound, or any sound while paused, plays nothing.
  void PlaySnd(const TSoundPtr& sound);
  // Dropped while a bonus sound of higher priority still plays.
  void BonusSnd(const TSoundPtr& sound, uint8_t priority);
  void PlayerSnd(const TSoundPtr& sound);
  // (Re)starts the background music; silences the music channel when there is
  // none or while paused.
  void PlayMus();
  void StopAll();
  void StopMusic();
  // Makes it the background music without starting it.
  void LoadMusic(const TSoundPtr& sound);
  bool MusicIsPlaying() const;
  // Music, effects and the hero pause; a bonus sound plays to its end.
  void Pause();
  void Resume();

  TSoundPtr BGMusic;
  TSoundPtr NullSound;  // playing it stops a channel
  TChannelPtr SoundChannel;
  TChannelPtr MusicChannel;
  TChannelPtr PlayerSoundChannel;
  TChannelPtr BonusSoundChannel;
  int32_t Disabled = 0;
  uint8_t BonusPriority = 0;
  float SndVol = 0;
  float MusVol = 0;

 private:
  TNoiseMaker() = default;
};
