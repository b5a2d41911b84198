/*
 * Swaps in a smaller sheet and two sounds and empties the reactions, while Update, the falling and
 * the tile pick-ups still run from TZolt.
 */
#include "world/hero/quillo.h"

#include "engine/media/resources.h"
#include "world/level/camera.h"

TQuillo::TQuillo() {
  Anims = 8;
  PicW = 48;
  PicH = 48;
  BlockX = 7;
  BlockY = 31;
  ClassID = 6;
}

void TQuillo::LoadSounds() {
  if (!ResMan) return;
  JumpSound = ResMan->GetSound("Data/Sounds/zolt_jump", 0);
  FallSound = ResMan->GetSound("Data/Sounds/zolt_fall", 0);
}

void TQuillo::LoadSprites() {
  if (!ResMan) return;
  Pic = ResMan->GetAnimImage("Data/Graphics/Actors/Quillo.png", PicW, PicH, 0, Anims * 2);
}

int TQuillo::GetImageIndex() {
  const int frame = TZolt::GetImageIndex();
  if (frame >= 0 && frame < Anims * 2) return frame;
  // WorkTile sets PicNum to 3 * 8 = 24, outside 0 to 15, so the result is 8 facing left and 0
  // facing right.
  return Direction == 0 ? Anims : 0;
}

void TQuillo::CollideWith(TPhysicsObject& /*other*/) {}

void TQuillo::Hurt(int /*amount*/) {}

bool TQuillo::IsDead() { return false; }

int TQuillo::ActOnInput(int, int, int, int, int, int, int) { return 0; }

void TQuillo::LookUp() {
  if (Cam) Cam->SetCamY(Cam->Y - 1, true);
}

void TQuillo::LookDown() {
  // The view waits until Timer reaches 10.
  if (Timer < 10) {
    RiseAction(20);
    return;
  }
  if (Cam) Cam->SetCamY(Cam->Y + 1, true);
}
