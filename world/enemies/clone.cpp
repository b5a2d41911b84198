/*
 * Walks and falls through TAIActor, adding its own frames and wall handling. Act sets a standing
 * clone walking and turns it at walls, and Bounce returns it to standing. Death is left to FlyOff,
 * and CollideWith does not test Action, so a dying clone still kicks.
 */
#include "world/enemies/clone.h"

#include "engine/media/resources.h"
#include "world/enemies/enemy_rules.h"
#include "world/hero/zolt.h"

TClone::TClone() {
  ClassID = 3;
  Anims = 8;
  PicW = 48;
  PicH = 48;
  BlockX = 7;
  BlockY = 32;
}

void TClone::LoadSounds() {}

void TClone::LoadSprites() {
  if (ResMan) Pic = ResMan->GetAnimImage("Data/Graphics/Actors/CloneZolt.png", PicW, PicH, 0, Anims * 2);
}

void TClone::CollideWith(TPhysicsObject& other) {
  TZolt* hero = AsHero(other);
  if (!hero) return;
  if (static_cast<float>(hero->GetPosX()) >= PosX) hero->KickRight();
  else hero->KickLeft();
}

void TClone::Hurt(int /*amount*/) { Die(); }

void TClone::Walk() {
  PicNum = Timer / 6 + 1;
  RiseAction(24);
  TAIActor::Walk();
}

void TClone::Jump() {
  TAIActor::Jump();
  while (BlockedLeft()) PosX += 1.0f;
  // With no wall on either side, this step and the +1 after the second loop cancel out, so a free
  // fall keeps its PosX.
  PosX -= 1.0f;
  while (BlockedRight()) PosX -= 1.0f;
  PosX += 1.0f;
  PicNum = VelY < 0 ? 5 : Timer <= 24 ? 6 : 7;
  RiseAction(49);
}

void TClone::Act() {
  if (Action == ENEMY_STAND) Walk();
  else if (Action == ENEMY_DYING) Die();
  if (Action == ENEMY_DYING) return;
  // A wall on either side counts, whichever way the clone faces, but in the air it never turns
  // here.
  if ((BlockedLeft() && BlockedDown(false)) || (BlockedRight() && BlockedDown(false))) Turn();
}

void TClone::Die() { FlyOff(*this); }

void TClone::Bounce() { Stand(); }
