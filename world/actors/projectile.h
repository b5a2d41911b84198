#pragma once
// An actor that flies straight in one of four directions, by its velocity
// alone, and dies at the first wall.
#include "platform/sound.h"
#include "world/objects/ai_actor.h"

// Directions of projectiles; 0 and 1 are the actors' left and right.
enum : int32_t {
  FLY_LEFT = 0,
  FLY_RIGHT = 1,
  FLY_UP = 2,
  FLY_DOWN = 3,
};

// Actions of projectiles.
enum : int32_t {
  PROJECTILE_FLYING = 5,
  PROJECTILE_DYING = 6,
};

class TProjectile : public TAIActor {
 public:
  // Flies while Action is 5, dies while 6; anything else starts the flight.
  void Act() override;
  // One step ahead unless a wall is there; gone once far outside the map.
  virtual void Fly();

  TSoundPtr DieSound;  // played when the projectile hits something
};
