/*
 * Builds two larger enemies on the wubblet, which supplies the turning, falling and ground search.
 * TWubb replaces the push with damage and sets its own speed. The warden adds a Health byte: its
 * Hurt takes from it and starts a flash, and Die follows only at zero.
 */
#include "world/enemies/wubb.h"

#include "engine/media/resources.h"
#include "world/enemies/enemy_rules.h"
#include "world/hero/zolt.h"

namespace {

const char* const kWardenSheet = "Data/Graphics/Actors/wubbwarden.png";

}  // namespace

TWubb::TWubb() {
  ClassID = 8;
  PicW = 48;
  PicH = 48;
  BlockX = 16;
  BlockY = 40;
}

void TWubb::LoadSprites() { LoadSheet("wubb.png"); }

void TWubb::CollideWith(TPhysicsObject& other) {
  TZolt* hero = AsHero(other);
  // A stunned wubb does no harm, though it can still be touched.
  if (hero && Action != ENEMY_DYING) hero->Hurt(1);
}

void TWubb::Walk() {
  if (Action != ENEMY_WALK) {
    Action = ENEMY_WALK;
    Timer = 0;
  }
  VelX = Direction == 1 ? 1.0f : -1.0f;
  GroundMove();
  RiseAction(24);
  PicNum = Timer / 6;
}

TWubbWarden::TWubbWarden() {
  ClassID = 9;
  Anims = 8;
  PicW = 64;
  PicH = 64;
}

void TWubbWarden::LoadSprites() {
  if (!ResMan) return;
  Pic = ResMan->GetAnimImage(kWardenSheet, PicW, PicH, 0, Anims * 2);
  WhitePic = ResMan->GetWhiteAnimImage(kWardenSheet, PicW, PicH, 0, Anims * 2);
}

void TWubbWarden::ReadState(const TStreamPtr& s) {
  if (!s) return;
  TWubb::ReadState(s);
  // Follows the base record, as in WriteState; reading it earlier would shift every field after
  // it.
  Health = s->ReadByte();
}

void TWubbWarden::WriteState(const TStreamPtr& s) {
  if (!s) return;
  TWubb::WriteState(s);
  s->WriteByte(Health);
}

bool TWubbWarden::WasHurt() {
  if (IsHurt == 0) return false;
  --IsHurt;
  return true;
}

void TWubbWarden::Hurt(int amount) {
  Health = static_cast<uint8_t>(Health - amount);
  IsHurt = 10;
  if (Health == 0) Die();
}

void TWubbWarden::Die() {
  TWubb::Die();
  IsHurt = 0;
  // The base Die ends by setting frame 4, so the warden's own frame has to be set after it.
  PicNum = 7;
}
