#pragma once
// The hero's shot: stuns or hurts what it hits, breaks a block of collision
// type 15 in its way, and shows a short impact before it goes.
#include "world/actors/projectile.h"

class TZoltShot : public TProjectile {
 public:
  TZoltShot();

  void LoadSounds() override;
  void LoadSprites() override;
  int GetImageIndex() override;
  // Flies through the hero, other shots, items, effects, stunned actors and
  // anything that is no actor; hits every other actor.
  void CollideWith(TPhysicsObject& other) override;
  void Hurt(int amount) override;
  // The first call breaks a block and plays the hit; every call moves the
  // impact on, and the shot is gone after ten frames of it.
  void Die() override;
  // The flight, with frames 0 to 3 while it flies.
  void Fly() override;

 private:
  // The lowest breakable cell of the column ahead that the box covers.
  void BreakBlock();
};
