#pragma once
// The seated snerk (class 5): scenery that blinks, never moves, is never hurt,
// and spends every shot that reaches it.
#include "world/objects/ai_actor.h"

class TSittingSnerk : public TAIActor {
 public:
  TSittingSnerk();

  void LoadSounds() override;
  void LoadSprites() override;
  // Never turns: the frame itself.
  int GetImageIndex() override;
  void CollideWith(TPhysicsObject& other) override;
  void Hurt(int amount) override;
  void Act() override;
  void Die() override;
};
