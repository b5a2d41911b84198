#pragma once
// The clone (class 3): walks, falls off ledges, turns at walls while it stands
// on ground, and kicks the hero away, even while flying off after a hit.
#include "world/objects/ai_actor.h"

class TClone : public TAIActor {
 public:
  TClone();

  void LoadSounds() override;
  void LoadSprites() override;
  void CollideWith(TPhysicsObject& other) override;
  void Hurt(int amount) override;
  void Walk() override;
  // The fall, kept out of the walls beside it.
  void Jump() override;
  void Act() override;
  // Flies off like the grumpcap.
  void Die() override;
  virtual void Bounce();
};
