#pragma once
// The grumpcap (class 4): bounces on the spot, low, low, high, always facing
// the hero; five hits throw it off the screen.
#include <cstdint>

#include "world/objects/ai_actor.h"

class TGrumpcap : public TAIActor {
 public:
  TGrumpcap();

  void LoadSounds() override;
  void LoadSprites() override;
  // Action 2 is in the air, 6 flies off; it does nothing on the ground.
  void Update() override;
  // The actor record, then Bounces and Health.
  void ReadState(const TStreamPtr& s) override;
  void WriteState(const TStreamPtr& s) override;
  // Counts the flash down: one drawn frame per call.
  bool WasHurt() override;
  void CollideWith(TPhysicsObject& other) override;
  void Hurt(int amount) override;
  // Only back to the ground state: the next Act bounces again.
  void Land() override;
  void Act() override;
  void Die() override;

  int32_t Bounces = 0;  // 0 and 1 bounce low, 2 high
  int32_t Health = 5;
  uint8_t IsHurt = 0;  // frames of white flash left
  TSoundPtr JumpSound, JumpHighSound;
};
