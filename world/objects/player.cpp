#include "world/objects/player.h"

#include "engine/media/sound.h"

void TPlayer::Free() {
  TActor::Free();
  GameState = nullptr;
}

void TPlayer::PlaySnd(const TSoundPtr& sound) {
  if (Snd) Snd->PlayerSnd(sound);
}

void TPlayer::PlayBonusSnd(const TSoundPtr& sound, uint8_t /*priority*/) {
  // The tile pick-ups play at the lowest priority whatever they ask for.
  if (Snd) Snd->BonusSnd(sound, 0);
}
