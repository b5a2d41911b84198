/*
 * Alternates between ground and air. Land sets ENEMY_STAND, the next Act launches a bounce and
 * sets ENEMY_AIR, and Update runs Jump meanwhile. Hurt lowers Health and starts the flash that
 * WasHurt counts down; at zero, Die starts the fly-off and Update repeats it each frame.
 */
#include "world/enemies/grumpcap.h"

#include "engine/media/resources.h"
#include "world/enemies/enemy_rules.h"

namespace {

const char* const kSheet = "Data/Graphics/Actors/Grumpcap.png";

}  // namespace

TGrumpcap::TGrumpcap() {
  ClassID = 4;
  Anims = 2;
  PicW = 32;
  PicH = 32;
  BlockX = 9;
  BlockY = 31;
}

void TGrumpcap::LoadSounds() {
  if (!ResMan) return;
  JumpSound = ResMan->GetSound("Data/Sounds/grumpcap_bounce", 0);
  JumpHighSound = ResMan->GetSound("Data/Sounds/hopsack_bounce", 0);
}

void TGrumpcap::LoadSprites() {
  if (!ResMan) return;
  Pic = ResMan->GetAnimImage(kSheet, PicW, PicH, 0, Anims * 2);
  WhitePic = ResMan->GetWhiteAnimImage(kSheet, PicW, PicH, 0, Anims * 2);
}

void TGrumpcap::Update() {
  if (Action == ENEMY_AIR) Jump();
  else if (Action == ENEMY_DYING) Die();
}

void TGrumpcap::ReadState(const TStreamPtr& s) {
  if (!s) return;
  TAIActor::ReadState(s);
  // Must follow the base record and keep the order WriteState uses, or Bounces and Health would
  // trade values.
  Bounces = s->ReadInt();
  Health = s->ReadInt();
}

void TGrumpcap::WriteState(const TStreamPtr& s) {
  if (!s) return;
  TAIActor::WriteState(s);
  s->WriteInt(Bounces);
  s->WriteInt(Health);
}

bool TGrumpcap::WasHurt() {
  // Without this test the unsigned byte would wrap from 0 to 255 and the flash would start again.
  if (IsHurt == 0) return false;
  --IsHurt;
  return true;
}

void TGrumpcap::CollideWith(TPhysicsObject& /*other*/) {}

void TGrumpcap::Hurt(int amount) {
  Health = static_cast<int32_t>(static_cast<int64_t>(Health) - amount);
  IsHurt = 10;
  if (Health == 0) Die();
}

void TGrumpcap::Land() { Action = ENEMY_STAND; }

void TGrumpcap::Act() {
  if (Action == ENEMY_STAND) {
    PlaySnd(JumpSound);
    Action = ENEMY_AIR;
    // Both on the effect channel: the high-bounce sound replaces the first.
    if (Bounces < 2) {
      VelY = -3.0f;
      PlaySnd(JumpSound);
    } else {
      VelY = -5.0f;
      PlaySnd(JumpHighSound);
    }
    // Cycles 0, 1, 2, 0. The sum is 64-bit so that even INT32_MAX from a record does not overflow.
    Bounces = static_cast<int32_t>((int64_t{Bounces} + 1) % 3);
  }
  if (Action == ENEMY_DYING) return;
  FacePlayer();
  RiseAction(30);
  PicNum = Timer % 10 > 5 ? 1 : 0;
}

void TGrumpcap::Die() {
  // Hurt sets IsHurt to 10 just before it calls Die, so it is cleared here to keep the fly-off
  // from flashing.
  IsHurt = 0;
  FlyOff(*this);
}
