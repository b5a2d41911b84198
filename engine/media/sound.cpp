/*
 * Plays sounds on four fixed channels, where a new sound takes over the channel it is sent to. The
 * requested volumes are kept beside the channels, so the stop methods can mute, switch to the null
 * sound and then restore the level. The Disabled flag set by Pause blocks new sounds until Resume.
 */
#include "engine/media/sound.h"

#include <algorithm>

namespace {
// The audio menu allows volumes up to 2; a channel takes 0..1.
float ChannelVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

std::unique_ptr<TNoiseMaker> TNoiseMaker::Create() {
  std::unique_ptr<TNoiseMaker> n(new TNoiseMaker);
  n->SoundChannel = AllocChannel();
  n->MusicChannel = AllocChannel();
  n->PlayerSoundChannel = AllocChannel();
  n->BonusSoundChannel = AllocChannel();
  n->NullSound = LoadSound(CreateAudioSample(0, 11025, SF_MONO8), 0);
  return n;
}

void TNoiseMaker::SetSndVol(float volume) {
  // The unclamped value is kept: 1.5 stays 1.5 here while the channels get 1.0.
  SndVol = volume;
  for (const TChannelPtr& c : {SoundChannel, PlayerSoundChannel, BonusSoundChannel})
    SetChannelVolume(c, ChannelVolume(volume));
}

void TNoiseMaker::SetMusVol(float volume) {
  MusVol = volume;
  SetChannelVolume(MusicChannel, ChannelVolume(volume));
}

void TNoiseMaker::PlaySnd(const TSoundPtr& sound) {
  if (sound && !Disabled) PlaySound(sound, SoundChannel);
}

void TNoiseMaker::PlayerSnd(const TSoundPtr& sound) {
  if (sound && !Disabled) PlaySound(sound, PlayerSoundChannel);
}

void TNoiseMaker::BonusSnd(const TSoundPtr& sound, uint8_t priority) {
  if (!sound || Disabled) return;
  // While a sound of priority 5 plays, another 5 replaces it and a 4 is dropped. Once the channel
  // is idle, the old priority no longer matters.
  if (!ChannelPlaying(BonusSoundChannel) || priority >= BonusPriority) {
    PlaySound(sound, BonusSoundChannel);
    BonusPriority = priority;
  }
}

void TNoiseMaker::LoadMusic(const TSoundPtr& sound) { BGMusic = sound; }

void TNoiseMaker::PlayMus() {
  PlaySound(BGMusic && !Disabled ? BGMusic : NullSound, MusicChannel);
}

void TNoiseMaker::StopMusic() {
  // Muted before the switch; SetMusVol then brings back the stored level, or the next music would
  // be silent.
  SetChannelVolume(MusicChannel, 0);
  PlaySound(NullSound, MusicChannel);
  SetMusVol(MusVol);
}

void TNoiseMaker::StopAll() {
  // Silent first, so nothing is heard while the channels switch.
  const TChannelPtr all[] = {SoundChannel, PlayerSoundChannel, BonusSoundChannel, MusicChannel};
  for (const TChannelPtr& c : all) SetChannelVolume(c, 0);
  for (const TChannelPtr& c : all) PlaySound(NullSound, c);
  SetMusVol(MusVol);
  SetSndVol(SndVol);
}

bool TNoiseMaker::MusicIsPlaying() const { return ChannelPlaying(MusicChannel); }

void TNoiseMaker::Pause() {
  // Set along with the pausing, since otherwise a new sound could start on a paused channel.
  Disabled = 1;
  for (const TChannelPtr& c : {MusicChannel, SoundChannel, PlayerSoundChannel}) PauseChannel(c);
}

void TNoiseMaker::Resume() {
  Disabled = 0;
  for (const TChannelPtr& c : {MusicChannel, SoundChannel, PlayerSoundChannel}) ResumeChannel(c);
}
