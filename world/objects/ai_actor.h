#pragma once
// The base of every actor the player does not steer: enemies and projectiles.
#include "world/objects/actor.h"

class TAIActor : public TActor {
 public:
  // Heard only while the actor is on or near the view.
  void PlaySnd(const TSoundPtr& sound) override;
  // One decision step per frame, before every object's Update.
  virtual void Act() = 0;
  // Reverses the walking direction.
  virtual void Turn();
  // The stun death: called once to start it, then every frame of Action 6.
  virtual void Die();
  // Faces the hero.
  virtual void FacePlayer();
};
