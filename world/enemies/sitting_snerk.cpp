/*
 * Holds an actor in the seated action and switches between two frames. Act does all the work and
 * forces ENEMY_SEATED on every call, while the empty CollideWith, Hurt and Die let contacts and
 * hits change nothing.
 */
#include "world/enemies/sitting_snerk.h"

#include "engine/media/resources.h"
#include "world/enemies/enemy_rules.h"

TSittingSnerk::TSittingSnerk() {
  ClassID = 5;
  Anims = 2;
  PicW = 21;
  PicH = 26;
}

void TSittingSnerk::LoadSounds() {}

void TSittingSnerk::LoadSprites() {
  if (ResMan) Pic = ResMan->GetAnimImage("Data/Graphics/Actors/snerk_sitting.png", PicW, PicH, 0, 2);
}

int TSittingSnerk::GetImageIndex() { return PicNum; }

void TSittingSnerk::CollideWith(TPhysicsObject& /*other*/) {}

void TSittingSnerk::Hurt(int /*amount*/) {}

// Seated is an action the actor's Update does nothing in.
void TSittingSnerk::Act() {
  Action = ENEMY_SEATED;
  RiseAction(60);
  PicNum = Timer / 30;
}

void TSittingSnerk::Die() {}
