#pragma once
// The slug (class 7): crawls 2 pixels every 8 frames, turns at walls and
// ledges, and stops now and then to leave a poison puddle behind it.
#include <cstdint>

#include "world/objects/ai_actor.h"

class TSlug : public TAIActor {
 public:
  TSlug();

  void LoadSounds() override;
  // Also warms the cache with the puddle strip.
  void LoadSprites() override;
  // Action 1 crawls, 0 leaves a puddle, 2 falls, 6 is stunned.
  void Update() override;
  // The actor record, then PooTimer.
  void ReadState(const TStreamPtr& s) override;
  void WriteState(const TStreamPtr& s) override;
  void CollideWith(TPhysicsObject& other) override;
  void Hurt(int amount) override;
  void StartFalling() override;
  void Walk() override;
  void Act() override;
  void Die() override;
  // The wait over a new puddle; lays it once the wait is over.
  virtual void Poo();

  int32_t PooTimer = 0;  // frames until the next puddle
  TSoundPtr PooSound;
};
