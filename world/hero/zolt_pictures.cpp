// The hero's sprite sheet, its frame choice and its sounds.
#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "world/hero/zolt.h"

namespace {

const char* const kSheet = "Data/Graphics/Actors/Zolt.png";

}  // namespace

void TZolt::LoadSounds() {
  if (!ResMan) return;
  JumpSound = ResMan->GetSound("Data/Sounds/zolt_jump", 0);
  FallSound = ResMan->GetSound("Data/Sounds/zolt_fall", 0);
  HitCeilingSound = ResMan->GetSound("Data/Sounds/zolt_helmethit", 0);
  PogoSound = ResMan->GetSound("Data/Sounds/zolt_pogo", 0);
  ShootSound = ResMan->GetSound("Data/Sounds/zolt_shoot", 0);
  NoAmmoSound = ResMan->GetSound("Data/Sounds/zolt_noammo", 0);
  GetAmmoSound = ResMan->GetSound("Data/Sounds/get_ammo", 0);
  GetBonusSound = ResMan->GetSound("Data/Sounds/get_score", 0);
  GetLifeSound = ResMan->GetSound("Data/Sounds/zolt_getlife", 0);
  GetDropSound = ResMan->GetSound("Data/Sounds/get_drop", 0);
  DieSound = ResMan->GetSound("Data/Sounds/zolt_die", 0);
  UseGemSound = ResMan->GetSound("Data/Sounds/use_gem", 0);
  ResMan->GetSound("Data/Sounds/zolt_shot_hit", 0);  // cached for the shots
}

void TZolt::LoadSprites() {
  if (!ResMan) return;
  Pic = ResMan->GetAnimImage(kSheet, PicW, PicH, 0, Anims * 5);
  // Loaded now so that the first shot and pick-up do not wait for the disk.
  ResMan->GetAnimImage("Data/Graphics/Actors/zoltshot.png", 16, 16, 0, 6);
  ResMan->GetAnimImage("Data/Graphics/Actors/goodies_pickupImages.png", 24, 16, 0, 10);
}

void TZolt::PlayExtraLifeSound() {
  if (Snd) Snd->BonusSnd(GetLifeSound, 255);
}

int TZolt::GetImageIndex() {
  if (Action >= ZOLT_STAND && Action <= ZOLT_POGO) return TPlayer::GetImageIndex();
  // The pole frames have left-facing copies; the slide frames serve both.
  if (Action == ZOLT_POLE) return Direction == 0 && PicNum < 4 * Anims ? PicNum + Anims : PicNum;
  return PicNum;
}
