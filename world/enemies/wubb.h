#pragma once
// The wubb (class 8): a large, slow wubblet that hurts the hero; and its
// warden (class 9), which takes three hits and flashes white after each.
#include <cstdint>

#include "world/enemies/wubblet.h"

class TWubb : public TWubblet {
 public:
  TWubb();

  void LoadSprites() override;
  void CollideWith(TPhysicsObject& other) override;
  // 1 pixel a frame.
  void Walk() override;
};

class TWubbWarden : public TWubb {
 public:
  TWubbWarden();

  void LoadSprites() override;
  // The actor record, then the Health byte.
  void ReadState(const TStreamPtr& s) override;
  void WriteState(const TStreamPtr& s) override;
  // Counts the flash down: one drawn frame per call.
  bool WasHurt() override;
  void Hurt(int amount) override;
  void Die() override;

  uint8_t Health = 3;
  uint8_t IsHurt = 0;  // frames of white flash left
};
